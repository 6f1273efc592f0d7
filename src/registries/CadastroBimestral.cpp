#include "CadastroBimestral.h"

#include "core/Arquivos.h"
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
#include <QVBoxLayout>
#include <optional>

using plataforma::servicos;
using plataforma::db::Valor;
using plataforma::ui::BufferLinha;
using plataforma::ui::GradeNaoVinculada;

namespace {

// The numeric predecessor, without a year wrap: bimester 1 of a year finds bimester 00.
QString BimestreAnteriorNumerico(const QString& bim) { return QString::number(bim.toLongLong() - 1); }
}  // namespace

CadastroBimestral::CadastroBimestral(DefinicaoCadastro definicao, QWidget* pai) : QWidget(pai), def_(std::move(definicao))
{
    setObjectName(def_.nome);
    setWindowTitle(def_.titulo);
    GridAnexo = new GradeNaoVinculada(this);
    GridAnexo->setObjectName(QStringLiteral("GridAnexo"));
    cmdgravar = plataforma::ui::criaBotao(this, QStringLiteral("cmdgravar"), QStringLiteral("&Gravar"));
    cmdExcluir = plataforma::ui::criaBotao(this, QStringLiteral("cmdExcluir"), QStringLiteral("E&xcluir"));
    Command1 = plataforma::ui::criaBotao(this, QStringLiteral("Command1"), QStringLiteral("Importar do Bimestre Anterior"));
    cmdAjuda = plataforma::ui::criaBotao(this, QStringLiteral("cmdAjuda"), QStringLiteral("&Ajuda"));
    cmdFechar = plataforma::ui::criaBotao(this, QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"));
    Label1 = new QLabel(def_.nota, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);

    auto* botoes = new QHBoxLayout;
    for (auto* b : {cmdgravar, cmdExcluir, Command1, cmdAjuda, cmdFechar}) botoes->addWidget(b);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(GridAnexo, 1);
    geral->addWidget(Label1);
    geral->addLayout(botoes);

    connect(cmdgravar, &QPushButton::clicked, this, [this] { GridAnexo->gravarLinhaPendente(); });
    connect(cmdExcluir, &QPushButton::clicked, this, &CadastroBimestral::Excluir);
    connect(Command1, &QPushButton::clicked, this, &CadastroBimestral::ImportarBimestreAnterior);
    connect(cmdAjuda, &QPushButton::clicked, this, [] { MostraAjuda(10001); });
    connect(cmdFechar, &QPushButton::clicked, this, &QWidget::close);
    ligaEventos();
    resize(720, 460);

    // The form's load.
    try {
        if (def_.desabilita201101 && estado().BimReferencia == QLatin1String("201101")) Command1->setEnabled(false);
        FormataGrids(this);
        FormataGrid();
        PreencheGrid();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar carregar formulário."), ex);
    }
}

void CadastroBimestral::FormataGrid()
{
    try {
        GridAnexo->limparColunas();
        plataforma::ui::Coluna codigo;
        codigo.titulo = def_.tituloCodigo;
        codigo.larguraTwips = def_.larguraCodigo;
        codigo.tamanhoMaximo = def_.tamanhoCodigo;
        plataforma::ui::Coluna descricao;
        descricao.titulo = QStringLiteral("Descrição");
        descricao.larguraTwips = 8000;
        descricao.tamanhoMaximo = 255;
        GridAnexo->adicionarColuna(codigo);
        GridAnexo->adicionarColuna(descricao);
        GridAnexo->setItemCount(0);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Formatar o Grid."), ex);
    }
}

void CadastroBimestral::PreencheGrid()
{
    plataforma::ui::Ampulheta a;
    try {
        // Codes ordered as text: 1, 10, 2.
        auto rs = estado().BancoOrgao.consulta(
            QStringLiteral("SELECT %1, Descricao FROM %2 WHERE BimReferencia = ? ORDER BY CAST(%1 AS TEXT)")
                .arg(def_.campoCodigo, def_.tabela),
            {estado().BimReferencia});
        const int n = rs.contaRegistros();
        if (n == 0) return;
        Matriz = MatrizGrade(2, QList<QVariant>(n + 1));
        for (int r = 1; !rs.eof(); rs.proximo(), ++r) {
            Matriz[0][r] = rs.campo(0).paraQVariant();
            Matriz[1][r] = rs.campo(1).paraQVariant();
        }
        GridAnexo->setItemCount(n);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro na Exibição dos Dados"), ex);
    }
}

void CadastroBimestral::ligaEventos()
{
    auto* g = GridAnexo;
    g->RowRead = [this](int r, BufferLinha& b) {
        if (Matriz.size() < 2 || r >= Matriz[0].size()) return;
        b.setValor(1, Matriz[0][r]);
        b.setValor(2, Matriz[1][r]);
    };
    g->KeyPress = [](int& tecla) { BloqueiaApostrofo(tecla); };
    // A saved row's code cannot change, only its description.
    g->BeforeCellEdit = [g](int coluna, bool& cancelar) {
        if (coluna == 1) cancelar = g->linha() != -1;
    };
    g->CellEdited = [this, g](int coluna) {
        if (coluna != 1) return;
        plataforma::ui::Ampulheta a;
        try {
            const QString codigo = SoNumeros(g->valor(1).toString());
            g->setValor(1, codigo);
            auto rs = estado().BancoOrgao.consulta(
                QStringLiteral("SELECT %1 FROM %2 WHERE BimReferencia = ? AND %1 = ?").arg(def_.campoCodigo, def_.tabela),
                {estado().BimReferencia, TrocaApostrofo(codigo)});
            // Only a warning: the cell keeps the code and the commit is not blocked.
            if (!rs.eof()) servicos().dialogos().mensagem(def_.avisoDuplicado, TituloPrograma(), plataforma::Icone::Nenhum);
        } catch (const std::exception& ex) {
            MensagemErro(QStringLiteral("Erro verificar dados da Célula."), ex);
        }
    };
    g->BeforeRowCommit = [g](bool& cancelar) { cancelar = FaltaPreencherCelulas(g, 1, 2); };
    g->RowAdd = [this](BufferLinha& b, bool& cancelar) {
        plataforma::ui::Ampulheta a;
        try {
            estado().BancoOrgao.executa(
                QStringLiteral("INSERT INTO %1 (BimReferencia, %2, Descricao) VALUES (?, ?, ?)").arg(def_.tabela, def_.campoCodigo),
                {estado().BimReferencia, TextoCelula(b, 1), TextoCelula(b, 2)});
            if (Matriz.size() < 2) Matriz = MatrizGrade(2, QList<QVariant>(1));
            Matriz[0].append(b.valor(1));
            Matriz[1].append(b.valor(2));
        } catch (const std::exception& ex) {
            cancelar = true;
            MensagemErro(QStringLiteral("Erro na Inclusão dados no Anexo"), ex);
        }
    };
    g->RowUpdate = [this](int r, BufferLinha& b, bool& cancelar) {
        plataforma::ui::Ampulheta a;
        try {
            estado().BancoOrgao.executa(
                QStringLiteral("UPDATE %1 SET Descricao = ? WHERE %2 = ? AND BimReferencia = ?").arg(def_.tabela, def_.campoCodigo),
                {TextoCelula(b, 2), TextoCelula(b, 1), estado().BimReferencia});
            Matriz[0][r] = b.valor(1);
            Matriz[1][r] = b.valor(2);
        } catch (const std::exception& ex) {
            cancelar = true;
            MensagemErro(QStringLiteral("Erro na Atualização."), ex);
        }
    };
    g->BeforeRowDelete = [](bool& cancelar) {
        cancelar = !servicos().dialogos().pergunta(QStringLiteral("Confirma a Exclusão da Linha ?"), QStringLiteral("Atenção"));
    };
    g->RowDelete = [this](int r, bool& cancelar) {
        plataforma::ui::Ampulheta a;
        try {
            estado().BancoOrgao.executa(
                QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND BimReferencia = ?").arg(def_.tabela, def_.campoCodigo),
                {TrocaApostrofo(Matriz[0][r].toString()), estado().BimReferencia});
            Matriz[0].removeAt(r);
            Matriz[1].removeAt(r);
        } catch (const std::exception& ex) {
            cancelar = true;
            MensagemErro(QStringLiteral("Erro na Exclusão."), ex);
        }
    };
}

void CadastroBimestral::Excluir()
{
    if (def_.verificaUsoReceita) {
        // Every row the delete would remove is tested, not only the current one: with several
        // rows selected, a source in use must not go out beside the others.
        QList<int> linhas = GridAnexo->linhasSelecionadas();
        if (linhas.isEmpty() && GridAnexo->linha() >= 1) linhas.append(GridAnexo->linha());
        try {
            for (const int r : std::as_const(linhas)) {
                auto rs = estado().BancoOrgao.consulta(
                    QStringLiteral("SELECT FonteRecursos FROM tabReceitaMovimento WHERE FonteRecursos = ? AND BimReferencia = ?"),
                    {TrocaApostrofo(GridAnexo->valorNaLinha(r, 1).toString()), estado().BimReferencia});
                if (!rs.eof()) {
                    servicos().dialogos().mensagem(QStringLiteral("Impossível excluir, fonte já utilizada no cadastro de receita"),
                                                   TituloPrograma(), plataforma::Icone::Nenhum);
                    return;
                }
            }
        } catch (const std::exception& ex) {
            // A test that cannot run must not let the delete through.
            MensagemErro(QStringLiteral("Erro na Exclusão."), ex);
            return;
        }
    }
    GridAnexo->excluirSelecionadas();
}

void CadastroBimestral::ImportarBimestreAnterior()
{
    const QString bim = estado().BimReferencia;
    if (bim.isEmpty()) return;   // no open bimester: nothing to carry over
    auto& banco = estado().BancoOrgao;
    try {
        if (!def_.substitui && bim == QLatin1String("201101")) {
            GridAnexo->setItemCount(0);
            PreencheGrid();
            return;
        }
        auto anteriores = banco.consulta(
            QStringLiteral("SELECT %1, Descricao FROM %2 WHERE BimReferencia = ?").arg(def_.campoCodigo, def_.tabela),
            {BimestreAnteriorNumerico(bim)});
        bool substituir = false;
        if (def_.substitui) {
            if (anteriores.eof()) return;
            if (GridAnexo->itemCount() > 0) {
                if (!servicos().dialogos().pergunta(QStringLiteral("Todos os atuais Cadastros serão substituidas pelos do "
                                                                   "Bimestre Anterior.\rDeseja Continuar ?"),
                                                    QStringLiteral("Atenção")))
                    return;
                substituir = true;
            }
        }
        // The adding carry-over runs without the hourglass.
        std::optional<plataforma::ui::Ampulheta> ampulheta;
        if (def_.substitui) ampulheta.emplace();
        // One logical change: the old list goes only if the whole new one is written.
        plataforma::db::Transacao t(banco);
        // Only a Yes to the question deletes: with an empty grid nothing is asked and nothing
        // is deleted.
        if (substituir)
            banco.executa(QStringLiteral("DELETE FROM %1 WHERE BimReferencia = ?").arg(def_.tabela), {bim});
        const QString insere =
            QStringLiteral("INSERT INTO %1 (BimReferencia, %2, Descricao) VALUES (?, ?, ?)").arg(def_.tabela, def_.campoCodigo);
        for (; !anteriores.eof(); anteriores.proximo()) {
            const QList<Valor> valores{bim, anteriores.campo(0), anteriores.campo(1)};
            // Adding keeps the open bimester's own row of a code both bimesters have.
            if (def_.substitui)
                banco.executa(insere, valores);
            else
                banco.insereOuIgnora(insere, valores);
        }
        t.confirma();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro na Atualização."), ex);
    }
    GridAnexo->setItemCount(0);
    Matriz.clear();
    PreencheGrid();
}

frmCadFontes::frmCadFontes(QWidget* pai)
    : CadastroBimestral(
          {QStringLiteral("frmCadFontes"), QStringLiteral("Cadastro das Fontes de Recursos"), QStringLiteral("tabFonte"),
           QStringLiteral("Fonte"), QStringLiteral("Fonte"), 500, 3,
           QStringLiteral("OBS: O Campo Fontes de Recursos é o que deve constar no arquivo de importação para o anexo 1 "
                          "Receita  e  Anexo 1 Despesa."),
           QStringLiteral("A fonte já existe"), true, true, true},
          pai)
{
}

frmCadInstitucional::frmCadInstitucional(QWidget* pai)
    : CadastroBimestral(
          {QStringLiteral("frmCadInstitucional"), QStringLiteral("Cadastro Classificação Institucional"),
           QStringLiteral("tabInstitucional"), QStringLiteral("Codigo"), QStringLiteral("Código"), 2000, 10,
           QStringLiteral("OBS: O Campo Classificação Institucional é o que deve constar no arquivo de importação para o "
                          "anexo   Anexo 1 Despesa."),
           QStringLiteral("A classificacao institucional já existe"), false, false, false},
          pai)
{
}
