#include "frmAnexo1D.h"

#include "Anexo02.h"
#include "Celulas.h"
#include "ChaveDespesa.h"
#include "CodigosDespesa.h"
#include "core/Arquivos.h"
#include "core/EstadoTrabalho.h"
#include "core/Mensagens.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/AlvoLinha.h"
#include "registries/BuscasLocaliza.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using plataforma::db::Valor;
using plataforma::ui::Alinhamento;
using plataforma::ui::BufferLinha;
using plataforma::ui::Coluna;
using plataforma::ui::GradeNaoVinculada;
using plataforma::ui::TipoEdicao;

namespace {
constexpr int NumeroColunas = 19;

using orcamento::ColunasChave;
using orcamento::ComoValores;
// The stored row of the bimester with a given key.
QString condicaoChave() { return QStringLiteral("BimReferencia = ? AND ") + orcamento::CondicaoChave(); }

// The eight amounts of columns 12 to 19.
QList<Valor> valoresDaLinha(const BufferLinha& b)
{
    QList<Valor> v;
    for (int c = 12; c <= NumeroColunas; ++c) v.append(Valor(orcamento::valor(b.valor(c))));
    return v;
}
}  // namespace

frmAnexo1D::frmAnexo1D(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmAnexo1D"));
    setWindowTitle(QStringLiteral("Anexo 01 - Despesa"));
    banco_ = estado().BancoOrgao;
    bim_ = estado().BimReferencia;

    GridDespesas = new GradeNaoVinculada(this);
    GridDespesas->setObjectName(QStringLiteral("GridDespesas"));
    cmdgravar = plataforma::ui::criaBotao(this, "cmdgravar", "&Gravar");
    cmdExcluir = plataforma::ui::criaBotao(this, "cmdExcluir", "E&xcluir");
    cmdFechar = plataforma::ui::criaBotao(this, "cmdFechar", "&Fechar");
    cmdAjuda = plataforma::ui::criaBotao(this, "cmdAjuda", "&Ajuda");
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (auto* b : {cmdgravar, cmdExcluir, cmdFechar, cmdAjuda}) botoes->addWidget(b);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(GridDespesas, 1);
    geral->addLayout(botoes);
    resize(1100, 520);

    connect(cmdgravar, &QPushButton::clicked, this, [this] { GridDespesas->gravarLinhaPendente(); });
    connect(cmdExcluir, &QPushButton::clicked, this, [this] { GridDespesas->excluirSelecionadas(); });
    connect(cmdFechar, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdAjuda, &QPushButton::clicked, this, [] { MostraAjuda(10001); });
    ligaEventos();

    try {
        GridDespesas->adicionarEstilo(QStringLiteral("Cinza"), {plataforma::ui::corBGR(0xE0E0E0), {}, false, false});
        FormataGrids(this);
        FormataGrid();
        PreencheGrid();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar carregar formulário."), ex);
    }
}

void frmAnexo1D::FormataGrid()
{
    struct Def {
        const char* titulo;
        int largura;
        int tamanho;
        TipoEdicao edicao;
        bool botao;
    };
    const auto T = TipoEdicao::Texto;
    const auto N = TipoEdicao::Nenhuma;
    const bool ultimoBimestreAnterior = bim_ == u"201106";
    const Def defs[NumeroColunas] = {
        {"Código Fonte", 1000, 3, T, true},
        {"Descrição", 4000, 100, N, false},
        {"Classificação Institucional", 1500, 15, T, true},
        {"Descrição", 4000, 100, N, false},
        {"Código Funcional", 1500, 5, T, true},
        {"Descrição", 4000, 100, N, false},
        {"Código Programa", 1500, 10, T, false},
        {"Código Projeto\\Atividade", 1500, 10, T, true},
        {"Descrição", 4000, 100, N, false},
        {"Código", 1500, 6, N, false},   // CellMove opens it on the new-row line
        {"Descrição", 4000, 100, N, false},
        {"Dot. Inicial", 1500, 20, T, false},
        {"Créditos Adicionais", 1500, 20, T, false},
        {"Dot. Atualizada", 1500, 20, N, false},
        {"Emp. No Bimestre", 1500, 20, T, false},
        {"Emp. Até o Bimestre", 1500, 20, N, false},
        {"Liq. Bimestre", 1500, 20, T, false},
        {"Liq. Exercício", 1500, 20, N, false},
        {"Inscrita em Resto a Pagar Não Processado", ultimoBimestreAnterior ? 1500 : 10, 20,
         ultimoBimestreAnterior ? T : N, false},
    };
    GridDespesas->limparColunas();
    for (int i = 0; i < NumeroColunas; ++i) {
        Coluna c;
        c.titulo = QString::fromUtf8(defs[i].titulo);
        c.larguraTwips = defs[i].largura;
        c.tamanhoMaximo = defs[i].tamanho;
        c.edicao = defs[i].edicao;
        c.botao = defs[i].botao;
        if (i < 11) {
            c.estilo = QStringLiteral("Cinza");
        } else {
            c.formato = QStringLiteral("standard");
            c.alinhamento = Alinhamento::Direita;
            c.padrao = QVariant::fromValue(Moeda());
        }
        GridDespesas->adicionarColuna(c);
    }
    GridDespesas->setPermiteIncluir(true);
    GridDespesas->setPermiteEditar(true);
    GridDespesas->setPermiteExcluir(true);
    GridDespesas->setItemCount(0);
    GridDespesas->setColunasFixas(2);
}

void frmAnexo1D::PreencheGrid()
{
    try {
        // Descriptions come from the registries of the row's own bimester; a row whose element
        // is not in the chart is not listed.
        auto rs = banco_.consulta(
            QStringLiteral(
                "SELECT d.Codigo_FontedeRecursos, "
                "(SELECT f.Descricao FROM tabFonte f WHERE f.Fonte = d.Codigo_FontedeRecursos "
                "AND f.BimReferencia = d.BimReferencia), "
                "d.Codigo_ClassInstitucional, "
                "(SELECT i.Descricao FROM tabInstitucional i WHERE i.Codigo = d.Codigo_ClassInstitucional "
                "AND i.BimReferencia = d.BimReferencia), "
                "d.Codigo_Funcao || d.Codigo_SubFuncao, "
                "(SELECT s.Descricao FROM tabDespFuncSubFuncao s WHERE s.Codigo = d.Codigo_SubFuncao), "
                "d.Codigo_Programa, d.Codigo_Atividade, "
                "(SELECT p.Descricao FROM tabProjeto p WHERE p.Projeto = d.Codigo_Atividade "
                "AND p.Programa = d.Codigo_Programa AND p.bimreferencia = d.BimReferencia), "
                "d.Codigo_tabDespesaCategoriaEconomica || d.Codigo_tabDespesaGrupoDespesa || "
                "d.Codigo_tabDespesaModalidadeAplicacao || d.Codigo_tabDespesaElementoDespesa AS natureza, "
                "e.Descricao, d.ValorDotInicial, d.ValorCredAdcionais, d.ValorDotAtualizada, d.ValorEmpBimestre, "
                "d.ValorEmpExercicio, d.ValorLiqBimestre, d.ValorLiqExercicio, d.ValorRPNP, %1 "
                "FROM tabDespesaMovimento d INNER JOIN tabDespesaElementoDespesa e "
                "ON e.Codigo = d.Codigo_tabDespesaElementoDespesa "
                "WHERE d.BimReferencia = ? ORDER BY natureza, %1")
                .arg(QString(ColunasChave()).replace(QStringLiteral("Codigo_"), QStringLiteral("d.Codigo_"))),
            {bim_});
        const int n = rs.contaRegistros();
        if (n == 0) return;
        plataforma::ui::Ampulheta a;
        MatrizDespesas = MatrizGrade(NumeroColunas, QList<QVariant>(n + 1));
        chaves_ = QList<QStringList>(n + 1);
        for (int r = 1; !rs.eof(); rs.proximo(), ++r) {
            for (int f = 0; f < NumeroColunas; ++f) {
                const Valor& v = rs.campo(f);
                MatrizDespesas[f][r] = v.ehNulo() ? QVariant(0) : v.paraQVariant();
            }
            for (int k = 0; k < 10; ++k) chaves_[r].append(rs.campo(NumeroColunas + k).paraTexto());
        }
        GridDespesas->setItemCount(n);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro na exibição dos Dados"), ex);
    }
}

void frmAnexo1D::ligaEventos()
{
    auto* g = GridDespesas;
    g->RowRead = [this](int r, BufferLinha& b) {
        try {
            for (int c = 1; c <= b.numeroColunas() && c <= MatrizDespesas.size(); ++c)
                b.setValor(c, MatrizDespesas[c - 1].value(r));
        } catch (const std::exception& ex) {
            MensagemErro(QStringLiteral("Erro na Exibição dos Dados"), ex);
        }
    };
    // The nature code is typed or picked on the new-row line only: a saved row keeps its own.
    g->CellMove = [g](int, int) {
        const bool nova = g->linha() < 0;
        g->setEdicaoColuna(10, nova ? TipoEdicao::Texto : TipoEdicao::Nenhuma);
        g->setBotaoColuna(10, nova);
    };
    // The initial appropriation is typed in bimester 01 only; later it comes from bimester 01.
    g->BeforeCellEdit = [this, g](int coluna, bool& cancelar) {
        if (coluna == 12 && bim_.mid(5, 1) != u"1") {
            cancelar = true;
            g->setEdicaoColuna(12, TipoEdicao::Nenhuma);
        }
    };
    g->CellButtonClick = [this](int coluna) { botaoCelula(coluna); };
    g->CellEdited = [this](int coluna) { celulaEditada(coluna); };
    g->BeforeRowCommit = [this](bool& cancelar) { antesDeGravar(cancelar); };
    g->RowAdd = [this](BufferLinha& b, bool& cancelar) { incluiLinha(b, cancelar); };
    g->RowUpdate = [this](int r, BufferLinha& b, bool& cancelar) { atualizaLinha(r, b, cancelar); };
    g->BeforeRowDelete = [g](bool& cancelar) {
        const QString texto = QStringLiteral("Deseja realmente excluir o Elemento Despesa: ") +
                              orcamento::texto(g->valor(10)) + QStringLiteral(" ?");
        cancelar = !plataforma::servicos().dialogos().pergunta(texto, QStringLiteral("Excluir"));
    };
    g->RowDelete = [this](int r, bool& cancelar) { excluiLinha(r, cancelar); };
}

void frmAnexo1D::botaoCelula(int coluna)
{
    auto* g = GridDespesas;
    try {
        AlvoGrade alvo(g);
        const auto busca = [&](DialogoBusca& d) {
            d.setChamador(DialogoBusca::Chamador::Despesa);
            d.alvo = &alvo;
            d.exec();
        };
        switch (coluna) {
        case 1: {
            frmAnexo01_Fonte d(this);
            busca(d);
            break;
        }
        case 3: {
            frmAnexo01_institucional d(this);
            busca(d);
            break;
        }
        case 8: {
            frmAnexo01_Programatica d(this);
            busca(d);
            break;
        }
        case 5:
        case 10: {
            // A picked code counts as typed: the description and the derived cells follow it
            // exactly as they follow a code typed into the cell.
            QString codigo;
            if (coluna == 5) {
                frmAnexo02_Codigo d(this);
                d.exec();
                codigo = d.nCod;
            } else {
                frmAnexo1D_Codigo d(this);
                d.exec();
                codigo = d.nCod;
            }
            if (!codigo.isEmpty()) g->setValorComoDigitado(coluna, codigo);
            break;
        }
        default:
            break;
        }
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao clicar no botão."), ex);
    }
}

void frmAnexo1D::incluiLinha(BufferLinha& b, bool& cancelar)
{
    plataforma::ui::Ampulheta a;
    try {
        const QStringList chave = orcamento::ChaveDaLinha([&](int c) { return b.valor(c); });
        QList<Valor> valores{Valor(bim_)};
        valores += ComoValores(chave);
        valores += valoresDaLinha(b);
        banco_.executa(QStringLiteral("INSERT INTO tabDespesaMovimento (BimReferencia, %1, ValorDotInicial, "
                                      "ValorCredAdcionais, ValorDotAtualizada, ValorEmpBimestre, ValorEmpExercicio, "
                                      "ValorLiqBimestre, ValorLiqExercicio, ValorRPNP) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                           .arg(ColunasChave()),
                       valores);
        const int linha = GridDespesas->itemCount() + 1;
        if (MatrizDespesas.size() != NumeroColunas) MatrizDespesas = MatrizGrade(NumeroColunas, QList<QVariant>(1));
        for (int f = 0; f < NumeroColunas; ++f) MatrizDespesas[f].resize(linha + 1);
        for (int f = 0; f < NumeroColunas; ++f) MatrizDespesas[f][linha] = b.valor(f + 1);
        chaves_.resize(linha + 1);
        chaves_[linha] = chave;
    } catch (const std::exception& ex) {
        cancelar = true;
        MensagemErro(QStringLiteral("Erro ao tentar Incluir dados."), ex);
    }
}

void frmAnexo1D::atualizaLinha(int linha, BufferLinha& b, bool& cancelar)
{
    plataforma::ui::Ampulheta a;
    try {
        const QStringList nova = orcamento::ChaveDaLinha([&](int c) { return b.valor(c); });
        // The stored row is found by the key it was loaded or last saved with; edited code
        // cells move it to the new classification.
        QList<Valor> valores = ComoValores(nova);
        valores += valoresDaLinha(b);
        valores.append(Valor(bim_));
        valores += ComoValores(chaves_.value(linha));
        QString sets;
        for (const QString& c : ColunasChave().split(QStringLiteral(", "))) sets += c + QStringLiteral(" = ?, ");
        banco_.executa(QStringLiteral("UPDATE tabDespesaMovimento SET %1ValorDotInicial = ?, ValorCredAdcionais = ?, "
                                      "ValorDotAtualizada = ?, ValorEmpBimestre = ?, ValorEmpExercicio = ?, "
                                      "ValorLiqBimestre = ?, ValorLiqExercicio = ?, ValorRPNP = ? WHERE %2")
                           .arg(sets, condicaoChave()),
                       valores);
        for (int f = 0; f < NumeroColunas; ++f) MatrizDespesas[f][linha] = b.valor(f + 1);
        chaves_[linha] = nova;
    } catch (const std::exception& ex) {
        cancelar = true;
        MensagemErro(QStringLiteral("Erro ao tentar Atualizar dados."), ex);
    }
}

void frmAnexo1D::excluiLinha(int linha, bool& cancelar)
{
    plataforma::ui::Ampulheta a;
    try {
        QList<Valor> valores{Valor(bim_)};
        valores += ComoValores(chaves_.value(linha));
        banco_.executa(QStringLiteral("DELETE FROM tabDespesaMovimento WHERE %1").arg(condicaoChave()), valores);
        for (auto& campo : MatrizDespesas) campo.removeAt(linha);
        chaves_.removeAt(linha);
    } catch (const std::exception& ex) {
        cancelar = true;
        MensagemErro(QStringLiteral("Erro na Exclusão"), ex);
    }
}

void frmAnexo1D::closeEvent(QCloseEvent* e)
{
    // Whatever closes the window, Anexo 02 of the bimester it worked on is rebuilt; a failure
    // is reported and never keeps the window open.
    if (!fechado_) {
        fechado_ = true;
        RecriaAnexo02(banco_, bim_);
    }
    e->accept();
}
