#include "CadastroBimestral.h"

#include "frmConsultaGeral.h"
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/Grades.h"
#include "core/Mensagens.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transacao.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QLabel>
#include <QPushButton>
#include <optional>

using plataforma::servicos;
using plataforma::db::Valor;

namespace {

// The numeric predecessor, without a year wrap: bimester 1 of a year finds bimester 00.
QString BimestreAnteriorNumerico(const QString& bim) { return QString::number(bim.toLongLong() - 1); }
}  // namespace

CadastroBimestral::CadastroBimestral(DefinicaoCadastro definicao, QWidget* pai)
    : JanelaLista(pai, definicao.nome.toLatin1().constData(), definicao.titulo), def_(std::move(definicao))
{
    GridAnexo = poeNivel(declaracao(), TextosGrade{"Erro na Inclusão dados no Anexo", "Erro na Atualização.", "Erro na Exclusão."});
    cmdgravar = botaoGravar(GridAnexo);
    cmdExcluir = botaoExclusao();
    auto* importar = botaoCopia(def_.nomeImportar, def_.legendaImportar);
    (QLatin1String(def_.nomeImportar) == QLatin1String("cmdImportar") ? cmdImportar : Command1) = importar;
    cmdAjuda = botaoAjuda(def_.contextoAjuda);
    cmdFechar = botaoFechar();
    if (!def_.nota.isEmpty()) {
        Label1 = plataforma::ui::criaNomeado<QLabel>("Label1", def_.nota, this);
        Label1->setWordWrap(true);
    }
    if (def_.importarPrimeiro)
        dispoe({Label1}, {importar, cmdgravar, cmdExcluir, cmdAjuda, cmdFechar}, false);
    else
        dispoe({Label1}, {cmdgravar, cmdExcluir, importar, cmdAjuda, cmdFechar}, false);
    resize(def_.largura, 460);

    // Codes ordered as text: 1, 10, 2.
    listaOnde(QStringLiteral("WHERE %1BimReferencia = ? ORDER BY CAST(%1%2 AS TEXT)")
                  .arg(def_.colunaCodigo ? QStringLiteral("r.") : QString(), def_.campoCodigo));
    copiaDoAnterior([this] {
        if (def_.importa)
            def_.importa(*this);
        else
            importaAnterior();
    });
    ligaEventos();
    abre([this] {
        if (def_.desabilita201101 && contexto().BimReferencia == QLatin1String("201101"))
            (Command1 ? Command1 : cmdImportar)->setEnabled(false);
    });
}

CadastroBimestral::~CadastroBimestral() = default;

DeclaracaoNivel CadastroBimestral::declaracao() const
{
    using C = ColunaNivel;
    DeclaracaoNivel d{.nome = QStringLiteral("GridAnexo"), .tabela = def_.tabela, .colunasFixas = def_.colunasFixas};
    auto codigo = C::texto(def_.campoCodigo, def_.tituloCodigo, def_.larguraCodigo, def_.tamanhoCodigo);
    if (def_.codigoCinza) codigo.cinza();
    d.colunas = {codigo, C::texto(QStringLiteral("Descricao"), def_.tituloDescricao, def_.larguraDescricao, def_.tamanhoDescricao)};
    if (def_.colunaCodigo) {
        // The extra code with its description; one the code table lacks shows an empty cell.
        const auto& extra = *def_.colunaCodigo;
        d.origem = QStringLiteral("%1 r LEFT JOIN %2 t ON t.Codigo = r.%3").arg(def_.tabela, extra.tabelaCodigos, extra.campo);
        d.alias = QStringLiteral("r");
        d.colunas << C::texto(extra.campo, extra.titulo, extra.largura, extra.tamanho).comBotao()
                         .exibe(QStringLiteral("r.%1 || '-' || t.Descricao").arg(extra.campo))
                         .parte([largura = extra.larguraCodigo](const QString& t) { return t.left(largura); });
    }
    // The first empty cell's own text, when the register gives one per column.
    for (int i = 0; i < d.colunas.size() && i < def_.avisosVazios.size(); ++i) d.colunas[i].obrigatoria(def_.avisosVazios[i]);
    return d;
}

void CadastroBimestral::formataColunas()
{
    JanelaLista::formataColunas();
    if (def_.codigoCinza) DefineEstilos(GridAnexo, {"Cinza"});
}

void CadastroBimestral::ligaEventos()
{
    auto* g = GridAnexo;
    nivel().teclas = [](int& tecla) { BloqueiaApostrofo(tecla); };
    // A register without a text per column asks for every cell at once.
    if (def_.avisosVazios.isEmpty()) {
        const int colunas = nivel().declaracao().numeroDeColunas();
        nivel().regraLinha = [g, colunas](bool& cancelar) { cancelar = FaltaPreencherCelulas(g, 1, colunas); };
    }
    // Only a warning is given about a code the bimester already has as it is typed; storing it
    // would break the table's key, so the commit refuses it with the same warning before any
    // statement runs.
    nivel().avisoChaveRepetida = def_.avisoDuplicado;
    // A saved row's code cannot change, only its description.
    g->BeforeCellEdit = [g](int coluna, bool& cancelar) {
        if (coluna == 1) cancelar = g->linha() != -1;
    };
    g->CellEdited = [this](int coluna) {
        if (coluna == 1) codigoEditado();
        if (coluna == 3 && def_.colunaCodigo) colunaCodigoEditada();
    };
    g->CellButtonClick = [this](int coluna) {
        if (coluna == 3 && def_.colunaCodigo) escolheNaConsulta();
    };
    nivel().exclusaoSemFilhos({});
}

void CadastroBimestral::codigoEditado()
{
    auto* g = GridAnexo;
    plataforma::ui::Ampulheta a;
    try {
        const QString digitado = TextoCampo(g->valor(1));
        const QString codigo = def_.normalizaCodigo ? def_.normalizaCodigo(digitado) : SoNumeros(digitado);
        g->setValor(1, codigo);
        if (!nivel().vinculo.existe([g](int c) { return g->valor(c); })) return;
        if (def_.recusaDuplicadoAoDigitar) {
            Mensagem(def_.avisoDuplicado);
            g->setFocus();
            g->setValor(1, QString());
        } else {
            // Only a warning here: the cell keeps the code.
            Aviso(def_.avisoDuplicado);
        }
    } catch (const std::exception& ex) {
        MensagemErro(def_.erroCelula, ex);
    }
}

void CadastroBimestral::colunaCodigoEditada()
{
    auto* g = GridAnexo;
    const auto& extra = *def_.colunaCodigo;
    const QString texto = TextoCampo(g->valor(3));
    if (texto.trimmed().isEmpty()) return;
    plataforma::ui::Ampulheta a;
    try {
        // The table is the definition's own, never typed text.
        auto rs = contexto().BancoOrgao.consulta(
            QStringLiteral("SELECT Codigo || '-' || Descricao FROM %1 WHERE Codigo = ?").arg(extra.tabelaCodigos),
            {texto.left(extra.larguraCodigo)});
        if (rs.eof()) {
            Mensagem(extra.avisoInexistente);
            g->setValor(3, QString());
            g->setFocus();
            return;
        }
        g->setValor(3, rs.campo(0).paraTexto());
    } catch (const std::exception& ex) {
        MensagemErro(def_.erroCelula, ex);
    }
}

void CadastroBimestral::escolheNaConsulta()
{
    try {
        frmConsultaGeral consulta(this);
        consulta.tabela = def_.colunaCodigo->tabelaCodigos;
        consulta.setWindowTitle(def_.colunaCodigo->tituloConsulta);
        consulta.exec();
        if (!consulta.selecionado.isEmpty()) GridAnexo->setValor(3, consulta.selecionado);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao Clicar no Botão."), ex);
    }
}

bool CadastroBimestral::podeExcluir()
{
    if (!def_.verificaUsoReceita) return true;
    // Every row the delete would remove is tested, not only the current one: with several
    // rows selected, a source in use must not go out beside the others.
    QList<int> linhas = GridAnexo->linhasSelecionadas();
    if (linhas.isEmpty() && GridAnexo->linha() >= 1) linhas.append(GridAnexo->linha());
    try {
        for (const int r : std::as_const(linhas)) {
            auto rs = contexto().BancoOrgao.consulta(
                QStringLiteral("SELECT FonteRecursos FROM tabReceitaMovimento WHERE FonteRecursos = ? AND BimReferencia = ?"),
                {TrocaApostrofo(GridAnexo->valorNaLinha(r, 1).toString()), contexto().BimReferencia});
            if (!rs.eof()) {
                Aviso(QStringLiteral("Impossível excluir, fonte já utilizada no cadastro de receita"));
                return false;
            }
        }
    } catch (const std::exception& ex) {
        // A test that cannot run must not let the delete through.
        MensagemErro(QStringLiteral("Erro na Exclusão."), ex);
        return false;
    }
    return true;
}

void CadastroBimestral::importaAnterior()
{
    const QString bim = contexto().BimReferencia;
    if (bim.isEmpty()) return;   // no open bimester: nothing to carry over
    const auto& banco = contexto().BancoOrgao;
    try {
        if (!def_.substitui && bim == QLatin1String("201101")) {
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
