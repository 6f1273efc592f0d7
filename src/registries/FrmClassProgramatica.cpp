#include "FrmClassProgramatica.h"

#include "core/Conversoes.h"
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "core/Mensagens.h"
#include "platform/db/Transacao.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/GradeNaoVinculada.h"

#include "platform/ui/Controles.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using plataforma::servicos;
using plataforma::db::Valor;
using plataforma::ui::BufferLinha;
using plataforma::ui::GradeNaoVinculada;


namespace {
void aviso(const QString& texto) { servicos().dialogos().mensagem(texto, TituloPrograma(), plataforma::Icone::Nenhum); }
QString bim() { return estado().BimReferencia; }

// Reads code and description of a query into an array behind a grid and sets its count.
void carrega(GradeNaoVinculada* g, MatrizGrade& m, const QString& sql, const QList<Valor>& valores)
{
    auto rs = estado().BancoOrgao.consulta(sql, valores);
    const int n = rs.contaRegistros();
    m = MatrizGrade(2, QList<QVariant>(n + 1));
    for (int r = 1; !rs.eof(); rs.proximo(), ++r) {
        m[0][r] = rs.campo(0).paraQVariant();
        m[1][r] = rs.campo(1).paraQVariant();
    }
    g->setItemCount(n);
}

void leLinha(const MatrizGrade& m, int r, BufferLinha& b)
{
    if (m.size() < 2 || r >= m[0].size()) return;
    b.setValor(1, m[0][r]);
    b.setValor(2, m[1][r]);
}

void acrescenta(MatrizGrade& m, const BufferLinha& b)
{
    if (m.size() < 2) m = MatrizGrade(2, QList<QVariant>(1));
    m[0].append(b.valor(1));
    m[1].append(b.valor(2));
}

void remove(MatrizGrade& m, int r)
{
    m[0].removeAt(r);
    m[1].removeAt(r);
}
}  // namespace

FrmClassProgramatica::FrmClassProgramatica(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("FrmClassProgramatica"));
    setWindowTitle(QStringLiteral("Cadastro de Cassificação Prográmatica"));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    auto* aba0 = new QWidget;
    GridAnexo = new GradeNaoVinculada(aba0);
    GridAnexo->setObjectName(QStringLiteral("GridAnexo"));
    cmdgravar = plataforma::ui::criaBotao(aba0, QStringLiteral("cmdgravar"), QStringLiteral("&Gravar"));
    cmdExcluir = plataforma::ui::criaBotao(aba0, QStringLiteral("cmdExcluir"), QStringLiteral("E&xcluir"));
    cmdFechar = plataforma::ui::criaBotao(aba0, QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"));
    ImportarPrograma = plataforma::ui::criaBotao(aba0, QStringLiteral("ImportarPrograma"), QStringLiteral("Importar Dados do Bimestre Anterior"));
    Label1 = new QLabel(QStringLiteral("OBS: O Campo Classificação Funcional é o que deve constar no arquivo de importação "
                                       "para o  Anexo 1 Despesa."),
                        aba0);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    auto* botoes0 = new QHBoxLayout;
    for (auto* b : {cmdgravar, cmdExcluir, ImportarPrograma, cmdFechar}) botoes0->addWidget(b);
    auto* l0 = new QVBoxLayout(aba0);
    l0->addWidget(GridAnexo, 1);
    l0->addWidget(Label1);
    l0->addLayout(botoes0);

    auto* aba1 = new QWidget;
    Label2 = new QLabel(QStringLiteral("Programa:"), aba1);
    Label2->setObjectName(QStringLiteral("Label2"));
    lblPrograma = new QLabel(aba1);
    lblPrograma->setObjectName(QStringLiteral("lblPrograma"));
    GridProjeto = new GradeNaoVinculada(aba1);
    GridProjeto->setObjectName(QStringLiteral("GridProjeto"));
    Command4 = plataforma::ui::criaBotao(aba1, QStringLiteral("Command4"), QStringLiteral("&Gravar"));
    Command1 = plataforma::ui::criaBotao(aba1, QStringLiteral("Command1"), QStringLiteral("E&xcluir"));
    Command3 = plataforma::ui::criaBotao(aba1, QStringLiteral("Command3"), QStringLiteral("&Fechar"));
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

    connect(cmdgravar, &QPushButton::clicked, this, [this] { GridAnexo->gravarLinhaPendente(); });
    connect(cmdExcluir, &QPushButton::clicked, this, [this] { GridAnexo->excluirSelecionadas(); });
    connect(cmdFechar, &QPushButton::clicked, this, &QWidget::close);
    connect(ImportarPrograma, &QPushButton::clicked, this, &FrmClassProgramatica::ImportarBimestreAnterior);
    connect(Command4, &QPushButton::clicked, this, [this] { GridProjeto->gravarLinhaPendente(); });
    connect(Command1, &QPushButton::clicked, this, [this] { GridProjeto->excluirSelecionadas(); });
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
    // Back on the programmes, the project grid empties; the selection stays.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int aba) {
        if (aba == 0) GridProjeto->setItemCount(0);
    });
    eventosProgramas();
    eventosProjetos();
    resize(760, 480);

    try {
        FormataGrids(this);
        FormataGrid();
        PreencheGrid();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar carregar formulário."), ex);
    }
}

void FrmClassProgramatica::FormataGrid()
{
    try {
        for (auto* g : {GridAnexo, GridProjeto}) {
            g->limparColunas();
            plataforma::ui::Coluna codigo;
            codigo.titulo = g == GridAnexo ? QStringLiteral("Programa") : QStringLiteral("Projeto");
            codigo.larguraTwips = 700;
            codigo.tamanhoMaximo = 10;
            plataforma::ui::Coluna descricao;
            descricao.titulo = QStringLiteral("Descrição");
            descricao.larguraTwips = 8000;
            descricao.tamanhoMaximo = 255;
            g->adicionarColuna(codigo);
            g->adicionarColuna(descricao);
            g->setItemCount(0);
        }
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Formatar o Grid."), ex);
    }
}

void FrmClassProgramatica::PreencheGrid()
{
    plataforma::ui::Ampulheta a;
    try {
        carrega(GridAnexo, MatrizProgramas,
                QStringLiteral("SELECT Programa, Descricao FROM tabPrograma WHERE bimreferencia = ? ORDER BY Programa"),
                {bim()});
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro na Exibição dos Dados"), ex);
    }
}

void FrmClassProgramatica::PreencheGridProjeto()
{
    plataforma::ui::Ampulheta a;
    try {
        carrega(GridProjeto, MatrizProjetos,
                QStringLiteral("SELECT Projeto, Descricao FROM tabProjeto WHERE Programa = ? AND bimreferencia = ? "
                               "ORDER BY Projeto"),
                {TrocaApostrofo(estado().ProgramaSelecionado), bim()});
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro na Exibição dos Dados"), ex);
    }
}

void FrmClassProgramatica::selecionaPrograma()
{
    // Only a saved programme can be selected; the new-row line names none yet.
    if (GridAnexo->linha() < 1) return;
    estado().ProgramaSelecionado = GridAnexo->valor(1).toString();
    lblPrograma->setText(estado().ProgramaSelecionado + QStringLiteral("  -  ") + GridAnexo->valor(2).toString());
    PreencheGridProjeto();
}

void FrmClassProgramatica::eventosProgramas()
{
    auto* g = GridAnexo;
    g->RowRead = [this](int r, BufferLinha& b) { leLinha(MatrizProgramas, r, b); };
    g->KeyPress = [](int& tecla) { BloqueiaApostrofo(tecla); };
    g->BeforeCellEdit = [g](int coluna, bool& cancelar) {
        if (coluna == 1) cancelar = g->linha() != -1;
    };
    g->CellEdited = [g](int) {
        try {
            const QString codigo = g->valor(1).toString();
            // Looked up as typed: only then reduced to digits.
            auto rs = estado().BancoOrgao.consulta(
                QStringLiteral("SELECT Programa FROM tabPrograma WHERE bimreferencia = ? AND Programa = ?"),
                {bim(), TrocaApostrofo(codigo)});
            if (!rs.eof()) {
                aviso(QStringLiteral("Este programa já existe"));
                return;
            }
            if (codigo.isEmpty() || g->valor(2).toString().isEmpty()) {
                aviso(QStringLiteral("Preencha o programa e a descrição"));
                return;
            }
            g->setValor(1, SoNumeros(codigo));
        } catch (const std::exception& ex) {
            MensagemErro(QStringLiteral("Erro verificar dados da Célula."), ex);
        }
    };
    g->BeforeRowCommit = [g](bool& cancelar) { cancelar = FaltaPreencherCelulas(g, 1, 2); };
    g->RowAdd = [this](BufferLinha& b, bool& cancelar) {
        plataforma::ui::Ampulheta a;
        try {
            estado().BancoOrgao.executa(
                QStringLiteral("INSERT INTO tabPrograma (bimreferencia, Programa, Descricao) VALUES (?, ?, ?)"),
                {bim(), TextoCelula(b, 1), TextoCelula(b, 2)});
            acrescenta(MatrizProgramas, b);
        } catch (const std::exception& ex) {
            cancelar = true;
            MensagemErro(QStringLiteral("Erro na Inclusão dados no Anexo"), ex);
        }
    };
    g->RowUpdate = [this](int r, BufferLinha& b, bool& cancelar) {
        plataforma::ui::Ampulheta a;
        try {
            estado().BancoOrgao.executa(
                QStringLiteral("UPDATE tabPrograma SET Descricao = ? WHERE Programa = ? AND bimreferencia = ?"),
                {TextoCelula(b, 2), TextoCelula(b, 1), bim()});
            MatrizProgramas[0][r] = b.valor(1);
            MatrizProgramas[1][r] = b.valor(2);
        } catch (const std::exception& ex) {
            cancelar = true;
            MensagemErro(QStringLiteral("Erro na Atualização."), ex);
        }
    };
    g->BeforeRowDelete = [](bool& cancelar) {
        cancelar = !servicos().dialogos().pergunta(QStringLiteral("Confirma a Exclusão da Linha ?"), QStringLiteral("Atenção"));
    };
    // The programme's projects stay in their table.
    g->RowDelete = [this](int r, bool& cancelar) {
        plataforma::ui::Ampulheta a;
        try {
            estado().BancoOrgao.executa(QStringLiteral("DELETE FROM tabPrograma WHERE Programa = ? AND bimreferencia = ?"),
                                        {TrocaApostrofo(MatrizProgramas[0][r].toString()), bim()});
            remove(MatrizProgramas, r);
        } catch (const std::exception& ex) {
            cancelar = true;
            MensagemErro(QStringLiteral("Erro na Exclusão."), ex);
        }
    };
    g->Click = [this] { selecionaPrograma(); };
    g->DblClick = [this] {
        SSTab1->setCurrentIndex(1);
        selecionaPrograma();
    };
}

void FrmClassProgramatica::eventosProjetos()
{
    auto* g = GridProjeto;
    g->RowRead = [this](int r, BufferLinha& b) { leLinha(MatrizProjetos, r, b); };
    g->KeyPress = [](int& tecla) { BloqueiaApostrofo(tecla); };
    g->BeforeCellEdit = [g](int coluna, bool& cancelar) {
        if (coluna == 1) cancelar = g->linha() != -1;
    };
    g->CellEdited = [g](int) { g->setValor(1, SoNumeros(g->valor(1).toString())); };
    g->RowAdd = [this](BufferLinha& b, bool& cancelar) {
        if (estado().ProgramaSelecionado.isEmpty()) {
            aviso(QStringLiteral("É preciso selecionar um Programa primeiro."));
            cancelar = true;
            return;
        }
        try {
            estado().BancoOrgao.executa(
                QStringLiteral("INSERT INTO tabProjeto (bimreferencia, Programa, Projeto, Descricao) VALUES (?, ?, ?, ?)"),
                {bim(), TrocaApostrofo(estado().ProgramaSelecionado), TextoCelula(b, 1), TextoCelula(b, 2)});
            acrescenta(MatrizProjetos, b);
        } catch (const std::exception& ex) {
            cancelar = true;
            MensagemErro(QStringLiteral("Erro na Inclusão dados no Anexo"), ex);
        }
    };
    g->RowUpdate = [this](int r, BufferLinha& b, bool& cancelar) {
        plataforma::ui::Ampulheta a;
        try {
            estado().BancoOrgao.executa(QStringLiteral("UPDATE tabProjeto SET Descricao = ? WHERE Projeto = ? AND "
                                                       "Programa = ? AND bimreferencia = ?"),
                                        {TextoCelula(b, 2), TextoCelula(b, 1).trimmed(), TrocaApostrofo(estado().ProgramaSelecionado.trimmed()),
                                         bim()});
            MatrizProjetos[0][r] = b.valor(1);
            MatrizProjetos[1][r] = b.valor(2);
        } catch (const std::exception& ex) {
            cancelar = true;
            MensagemErro(QStringLiteral("Erro na Exibição dos Dados"), ex);
        }
    };
    g->RowDelete = [this](int r, bool& cancelar) {
        plataforma::ui::Ampulheta a;
        try {
            estado().BancoOrgao.executa(
                QStringLiteral("DELETE FROM tabProjeto WHERE Projeto = ? AND Programa = ? AND bimreferencia = ?"),
                {TrocaApostrofo(MatrizProjetos[0][r].toString()), TrocaApostrofo(estado().ProgramaSelecionado), bim()});
            remove(MatrizProjetos, r);
        } catch (const std::exception& ex) {
            cancelar = true;
            MensagemErro(QStringLiteral("Erro na Exclusão."), ex);
        }
    };
}

void FrmClassProgramatica::ImportarBimestreAnterior()
{
    const QString aberto = bim();
    if (aberto.isEmpty()) return;   // no open bimester: nothing to carry over
    const QString anterior = QString::number(aberto.toLongLong() - 1);
    auto& banco = estado().BancoOrgao;
    try {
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
        plataforma::ui::Ampulheta a;
        // One logical change: the old lists go only if the new ones are written whole.
        plataforma::db::Transacao t(banco);
        if (substitui) {
            banco.executa(QStringLiteral("DELETE FROM tabPrograma WHERE bimreferencia = ?"), {aberto});
            banco.executa(QStringLiteral("DELETE FROM tabProjeto WHERE bimreferencia = ?"), {aberto});
        }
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
        if (haProgramas) {
            GridAnexo->setItemCount(0);
            PreencheGrid();
        }
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro na Atualização."), ex);
        GridAnexo->setItemCount(0);
        PreencheGrid();
    }
    GridProjeto->setItemCount(0);
    PreencheGridProjeto();
}
