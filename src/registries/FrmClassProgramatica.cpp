/*
 * Edits two linked lists of the open bimester, each grid bound to its table by a GradeTabela. The
 * link is ProgramaSelecionado in the shared work state: selecionaPrograma sets it from the first
 * grid, PreencheGridProjeto filters by it, and new projects are stored with it. It must therefore
 * be set before the second grid is loaded or written. ImportarBimestreAnterior fills both tables
 * from the preceding bimester and then reloads the grids.
 */
#include "FrmClassProgramatica.h"

#include "core/Conversoes.h"
#include "core/Grades.h"
#include "core/Mensagens.h"
#include "core/NivelGrade.h"
#include "core/VinculoTabela.h"
#include "platform/db/Transacao.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using plataforma::servicos;

// The order matters: the grids exist before the GradeTabela objects that take them, and those
// exist before eventosProgramas and eventosProjetos set rules on them.
FrmClassProgramatica::FrmClassProgramatica(QWidget* pai) : JanelaEntrada(pai)
{
    plataforma::ui::nomeiaJanela(this, "FrmClassProgramatica", QStringLiteral("Cadastro de Cassificação Prográmatica"));
    SSTab1 = plataforma::ui::criaNomeado<QTabWidget>("SSTab1", this);

    auto* aba0 = new QWidget;
    GridAnexo = criaGrade("GridAnexo", aba0);
    cmdgravar = botaoGravar(GridAnexo, "cmdgravar", aba0);
    cmdExcluir = botaoExcluir(GridAnexo, "cmdExcluir", "E&xcluir", aba0);
    cmdFechar = botaoFechar("cmdFechar", aba0);
    ImportarPrograma = botao("ImportarPrograma", "Importar Dados do Bimestre Anterior", [this] { ImportarBimestreAnterior(); }, aba0);
    Label1 = plataforma::ui::criaNomeado<QLabel>(
        "Label1",
        QStringLiteral("OBS: O Campo Classificação Funcional é o que deve constar no arquivo de importação "
                       "para o  Anexo 1 Despesa."),
        aba0);
    Label1->setWordWrap(true);
    plataforma::ui::dispoeGrade(aba0, GridAnexo, {Label1}, {cmdgravar, cmdExcluir, ImportarPrograma, cmdFechar}, false);

    auto* aba1 = new QWidget;
    Label2 = plataforma::ui::criaNomeado<QLabel>("Label2", QStringLiteral("Programa:"), aba1);
    lblPrograma = plataforma::ui::criaNomeado<QLabel>("lblPrograma", aba1);
    GridProjeto = criaGrade("GridProjeto", aba1);
    Command4 = botaoGravar(GridProjeto, "Command4", aba1);
    Command1 = botaoExcluir(GridProjeto, "Command1", "E&xcluir", aba1);
    Command3 = botaoFechar("Command3", aba1);
    auto* topo = new QHBoxLayout;
    topo->addWidget(Label2);
    topo->addWidget(lblPrograma, 1);
    auto* botoes1 = new QHBoxLayout;
    for (auto* b : {Command4, Command1, Command3}) botoes1->addWidget(b);
    auto* l1 = new QVBoxLayout(aba1);
    l1->addLayout(topo);
    l1->addWidget(GridProjeto, 1);
    l1->addLayout(botoes1);

    SSTab1->addTab(aba0, QStringLiteral("Cadastro de Programa"));
    SSTab1->addTab(aba1, QStringLiteral("Cadastro de Projeto/Atividade"));
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(SSTab1);
    // Back on the programmes, the project grid empties; the selection stays.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int aba) {
        // Going to the second tab loads nothing by itself; the grid is filled again by
        // selecionaPrograma or by the import.
        if (aba == 0) GridProjeto->setItemCount(0);
    });
    resize(760, 480);

    // Both lists are a code and its description; a project also stores its programme.
    const auto nivel = [](const char* grade, const char* tabela, const QString& codigo) {
        return DeclaracaoNivel{.nome = QString::fromLatin1(grade), .tabela = QString::fromLatin1(tabela),
                               .colunas = {ColunaNivel::texto(codigo, codigo, 700, 10),
                                           ColunaNivel::texto(QStringLiteral("Descricao"), QStringLiteral("Descrição"), 8000, 255)}};
    };
    programas_ = std::make_unique<GradeTabela>(
        GridAnexo, contexto(), nivel("GridAnexo", "tabPrograma", QStringLiteral("Programa")),
        TextosGrade{"Erro na Inclusão dados no Anexo", "Erro na Atualização.", "Erro na Exclusão."});
    // A project belongs to the programme last selected, whatever its grid shows.
    DeclaracaoNivel projetos = nivel("GridProjeto", "tabProjeto", QStringLiteral("Projeto"));
    // The programme is given as a function, not a value, so each call reads the selection of that
    // moment instead of the one present when the window was built.
    projetos.fixos = {CampoTabela(QStringLiteral("Programa"), [] { return TrocaApostrofo(estado().ProgramaSelecionado); })};
    projetos_ = std::make_unique<GradeTabela>(
        GridProjeto, contexto(), std::move(projetos),
        TextosGrade{"Erro na Inclusão dados no Anexo", "Erro na Exibição dos Dados", "Erro na Exclusão."});
    eventosProgramas();
    eventosProjetos();
    // Columns are defined before rows are loaded. Only the programmes are read here; the projects
    // wait for a selection.
    carrega([this] {
        FormataGrids(this);
        FormataGrid();
        PreencheGrid();
    });
}

void FrmClassProgramatica::FormataGrid()
{
    try {
        programas_->defineColunas();
        projetos_->defineColunas();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Formatar o Grid."), ex);
    }
}

void FrmClassProgramatica::PreencheGrid()
{
    programas_->carregaOnde(QStringLiteral("WHERE bimreferencia = ? ORDER BY Programa"), {contexto().BimReferencia});
}

// The code goes through TrocaApostrofo here just as it does when a project is stored. The two must
// stay alike, or projects saved under the converted code would not be found.
void FrmClassProgramatica::PreencheGridProjeto()
{
    projetos_->carregaOnde(QStringLiteral("WHERE Programa = ? AND bimreferencia = ? ORDER BY Projeto"),
                           {TrocaApostrofo(estado().ProgramaSelecionado), contexto().BimReferencia});
}

void FrmClassProgramatica::selecionaPrograma()
{
    // Only a saved programme can be selected; the new-row line names none yet.
    if (GridAnexo->linha() < 1) return;
    // The state is written before the projects are loaded because PreencheGridProjeto takes the
    // code from there and not from the grid. For code 12 and description "Saúde" the label reads
    // "12  -  Saúde".
    estado().ProgramaSelecionado = GridAnexo->valor(1).toString();
    lblPrograma->setText(estado().ProgramaSelecionado + QStringLiteral("  -  ") + GridAnexo->valor(2).toString());
    PreencheGridProjeto();
}

void FrmClassProgramatica::eventosProgramas()
{
    auto* g = GridAnexo;
    programas_->teclas = [](int& tecla) { BloqueiaApostrofo(tecla); };
    // The row's checks run when the row is committed, not while it is typed: a box in the
    // middle of typing took the focus and the next keys with it. A row is never its own
    // duplicate: the key is looked up only when it changed.
    programas_->regraLinha = [g](bool& cancelar) {
        // Both fields are required, and spaces alone count as missing. Setting `cancelar` refuses
        // the commit, so the row stays for the user to complete.
        if (!TextoCampo(g->valor(1)).trimmed().isEmpty() && !TextoCampo(g->valor(2)).trimmed().isEmpty()) return;
        Aviso(QStringLiteral("Preencha o programa e a descrição"));
        g->setFocus();
        cancelar = true;
    };
    programas_->avisoChaveRepetida = QStringLiteral("Este programa já existe");
    g->BeforeCellEdit = [g](int coluna, bool& cancelar) {
        // The code can be typed only on the new row, which is row -1. Projects refer to their
        // programme by this code, so changing it on a saved row would leave them attached to the
        // old one.
        if (coluna == 1) cancelar = g->linha() != -1;
    };
    g->CellEdited = [g](int coluna) {
        // The code is converted when its cell is left, ahead of the check at commit, so a code
        // that SoNumeros reduces to nothing is refused there as missing.
        if (coluna == 1) g->setValor(1, SoNumeros(g->valor(1).toString()));
    };
    programas_->exclusaoSemFilhos({});
    // The programme's projects stay in their table when it is deleted.
    g->Click = [this] { selecionaPrograma(); };
    // By keyboard the arrows stand for the click: the programme they reach is the selected one.
    // The mouse selects through Click; the row the grid opens on selects nothing.
    g->CellMove = [this, g](int linhaAnterior, int) {
        // Moving between columns of one row passes the same row number and is ignored, which
        // spares a query for each step sideways.
        if (g->linha() != linhaAnterior && QGuiApplication::mouseButtons() == Qt::NoButton)
            selecionaPrograma();
    };
    // On the new-row line the tab still changes, but selecionaPrograma returns at once and the
    // earlier selection stays in force.
    g->DblClick = [this] {
        SSTab1->setCurrentIndex(1);
        selecionaPrograma();
    };
}

void FrmClassProgramatica::eventosProjetos()
{
    auto* g = GridProjeto;
    projetos_->teclas = [](int& tecla) { BloqueiaApostrofo(tecla); };
    projetos_->regraLinha = [g](bool& cancelar) {
        // Only a new row needs the selection, since a saved project already has its programme.
        // Without this check the project would be stored with an empty programme code.
        if (g->linha() != -1 || !estado().ProgramaSelecionado.isEmpty()) return;
        Aviso(QStringLiteral("É preciso selecionar um Programa primeiro."));
        cancelar = true;
    };
    g->BeforeCellEdit = [g](int coluna, bool& cancelar) {
        if (coluna == 1) cancelar = g->linha() != -1;
    };
    g->CellEdited = [g](int) { g->setValor(1, SoNumeros(g->valor(1).toString())); };
}

// Copies programmes and projects from the preceding bimester into the open one. If the preceding
// one has programmes and the grid shows some, the user is asked and both current lists are
// replaced. If the grid is empty, the rows are simply added. If the preceding one has no
// programmes, nothing is deleted and only projects that are not there yet are added.
void FrmClassProgramatica::ImportarBimestreAnterior()
{
    const QString aberto = contexto().BimReferencia;
    if (aberto.isEmpty()) return;   // no open bimester: nothing to carry over
    // The bimester is kept as text, so it is turned into a number, lowered by one and turned back:
    // "12" gives "11".
    const QString anterior = QString::number(aberto.toLongLong() - 1);
    const auto& banco = contexto().BancoOrgao;
    try {
        // Opened before the question, because whether it has a row decides if there is anything to
        // replace the current list with. The same result set later feeds the inserts.
        auto programas = banco.consulta(QStringLiteral("SELECT Programa, Descricao FROM tabPrograma WHERE bimreferencia = ?"),
                                        {anterior});
        const bool haProgramas = !programas.eof();
        bool substitui = false;
        if (haProgramas && GridAnexo->itemCount() > 0) {
            if (!servicos().dialogos().pergunta(QStringLiteral("Todos os atuais Cadastros serão substituidas pelos do "
                                                               "Bimestre Anterior.\rDeseja Continuar ?"),
                                                QStringLiteral("Atenção")))
                return;
            substitui = true;
        }
        // Created after the question and inside the try block, so its life covers neither the
        // question nor the error box.
        plataforma::ui::Ampulheta a;
        // One logical change: the old lists go only if the new ones are written whole.
        plataforma::db::Transacao t(banco);
        if (substitui) {
            // Both tables are emptied for the open bimester, although only the programme grid was
            // looked at to decide on the question.
            banco.executa(QStringLiteral("DELETE FROM tabPrograma WHERE bimreferencia = ?"), {aberto});
            banco.executa(QStringLiteral("DELETE FROM tabProjeto WHERE bimreferencia = ?"), {aberto});
        }
        // The rows read carry the preceding bimester and the rows written the open one, so the
        // inserts do not feed the loop that makes them.
        for (; !programas.eof(); programas.proximo())
            banco.executa(QStringLiteral("INSERT INTO tabPrograma (bimreferencia, Programa, Descricao) VALUES (?, ?, ?)"),
                          {aberto, programas.campo(0), programas.campo(1)});
        // A project the open bimester already has is kept, not duplicated.
        auto projetos = banco.consulta(
            QStringLiteral("SELECT Projeto, Programa, Descricao FROM tabProjeto WHERE bimreferencia = ?"), {anterior});
        for (; !projetos.eof(); projetos.proximo())
            banco.insereOuIgnora(
                QStringLiteral("INSERT INTO tabProjeto (bimreferencia, Projeto, Programa, Descricao) VALUES (?, ?, ?, ?)"),
                {aberto, projetos.campo(0), projetos.campo(1), projetos.campo(2)});
        t.confirma();
        // Without programmes to copy, that list has not changed. Projects may have been added even
        // then, so their grid is reloaded below in either case.
        if (haProgramas) PreencheGrid();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro na Atualização."), ex);
        // The transaction object is already destroyed when this block runs, so the reload happens
        // outside it and shows what the table holds after the failure.
        PreencheGrid();
    }
    PreencheGridProjeto();
}
