#include "frmAnexo1R.h"

#include "Celulas.h"
#include "core/Arquivos.h"
#include "core/EstadoTrabalho.h"
#include "core/Mensagens.h"
#include "core/Somas.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/AlvoLinha.h"
#include "registries/BuscasLocaliza.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using plataforma::db::Valor;
using plataforma::ui::Alinhamento;
using plataforma::ui::BufferLinha;
using plataforma::ui::Coluna;
using plataforma::ui::GradeNaoVinculada;
using plataforma::ui::TipoEdicao;

namespace {
constexpr int ColunasDetalhe = 9;

Coluna coluna(const char* titulo, int largura, int tamanho, TipoEdicao edicao, bool visivel = true)
{
    Coluna c;
    c.titulo = QString::fromUtf8(titulo);
    c.larguraTwips = largura;
    c.tamanhoMaximo = tamanho;
    c.edicao = edicao;
    c.visivel = visivel;
    return c;
}

Coluna dinheiro(const char* titulo, TipoEdicao edicao)
{
    Coluna c = coluna(titulo, 1500, 20, edicao);
    c.formato = QStringLiteral("standard");
    c.alinhamento = Alinhamento::Direita;
    c.padrao = QStringLiteral("0,00");
    return c;
}

QString celula(const BufferLinha& b, int c) { return TrocaApostrofo(orcamento::texto(b.valor(c))); }
}  // namespace

frmAnexo1R::frmAnexo1R(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("frmAnexo1R"));
    setWindowTitle(QStringLiteral("Anexo 01 - Receita"));
    banco_ = estado().BancoOrgao;
    bim_ = estado().BimReferencia;
    codigoOrgao_ = estado().CodigoOrgao;

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* detalhe = new QWidget(SSTab1);
    GridReceita = new GradeNaoVinculada(detalhe);
    GridReceita->setObjectName(QStringLiteral("GridReceita"));
    Command2 = plataforma::ui::criaBotao(detalhe, "Command2", "&Gravar");
    Command1 = plataforma::ui::criaBotao(detalhe, "Command1", "&Excluir");
    auto* botoesDetalhe = new QHBoxLayout;
    botoesDetalhe->addStretch(1);
    botoesDetalhe->addWidget(Command2);
    botoesDetalhe->addWidget(Command1);
    auto* layoutDetalhe = new QVBoxLayout(detalhe);
    layoutDetalhe->addWidget(GridReceita, 1);
    layoutDetalhe->addLayout(botoesDetalhe);

    auto* resumo = new QWidget(SSTab1);
    GridServicos = new GradeNaoVinculada(resumo);
    GridServicos->setObjectName(QStringLiteral("GridServicos"));
    cmdGravar = plataforma::ui::criaBotao(resumo, "cmdGravar", "&Gravar");
    auto* botoesResumo = new QHBoxLayout;
    botoesResumo->addStretch(1);
    botoesResumo->addWidget(cmdGravar);
    auto* layoutResumo = new QVBoxLayout(resumo);
    layoutResumo->addWidget(GridServicos, 1);
    layoutResumo->addLayout(botoesResumo);

    SSTab1->addTab(detalhe, QStringLiteral("Cadastro da  Receita"));
    SSTab1->addTab(resumo, QStringLiteral("Balanço Orçamentário"));
    cmdFechar = plataforma::ui::criaBotao(this, "cmdFechar", "&Fechar");
    cmdAjuda = plataforma::ui::criaBotao(this, "cmdAjuda", "&Ajuda");
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(cmdFechar);
    botoes->addWidget(cmdAjuda);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(SSTab1, 1);
    geral->addLayout(botoes);
    resize(1000, 560);

    connect(Command2, &QPushButton::clicked, this, [this] { GridReceita->gravarLinhaPendente(); });
    connect(Command1, &QPushButton::clicked, this, [this] { GridReceita->excluirSelecionadas(); });
    connect(cmdGravar, &QPushButton::clicked, this, [this] {
        if (GridReceita->gravarLinhaPendente()) GridServicos->gravarLinhaPendente();
    });
    connect(cmdFechar, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdAjuda, &QPushButton::clicked, this, [] { MostraAjuda(10001); });
    // The summary reads the stored rows afresh whenever the user changes tab.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] {
        GridServicos->setItemCount(0);
        PreencheGrid();
    });
    ligaEventosDetalhe();
    ligaEventosResumo();

    if (bim_.mid(4, 2) != u"01") importadados();
    try {
        FormataGrids(this);
        GridServicos->adicionarEstilo(QStringLiteral("Cinza"), {plataforma::ui::corBGR(0xE0E0E0), {}, false, true});
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar carregar formulário."), ex);
        return;
    }
    FormataGrid();
    PreencheGrid();
    PreencheGridReceita();
}

bool frmAnexo1R::municipal() const { return codigoOrgao_.startsWith(u'P'); }

void frmAnexo1R::FormataGrid()
{
    try {
        const auto T = TipoEdicao::Texto;
        const auto N = TipoEdicao::Nenhuma;
        GridReceita->limparColunas();
        Coluna codigo = coluna("Código", 1200, 15, N);
        codigo.botao = true;
        Coluna fonte = coluna("Fonte de Recursos", 1000, 15, N);
        fonte.botao = true;
        // Description, the initial forecast after bimester 01 and the value to date are filled by
        // code: the keyboard passes them by.
        Coluna descricao = coluna("Descrição", 4000, 100, N);
        descricao.somenteExibicao = true;
        Coluna inicial = dinheiro("Inicial", bim_.right(2) == u"01" ? T : N);
        inicial.somenteExibicao = inicial.edicao == N;
        Coluna ateBimestre = dinheiro("Até o Bimestre", N);
        ateBimestre.somenteExibicao = true;
        for (const Coluna& c : {codigo, fonte, coluna("indice", 1500, 15, N, false), descricao, inicial,
                                dinheiro("Atualizada", T), dinheiro("No Bimestre", T), ateBimestre,
                                coluna("grupo", 1500, 15, N, false)})
            GridReceita->adicionarColuna(c);
        GridReceita->setPermiteIncluir(true);
        GridReceita->setItemCount(0);
        GridReceita->setColunasFixas(4);

        GridServicos->limparColunas();
        Coluna cod = coluna("Código", 1200, 15, N);
        cod.estilo = QStringLiteral("Cinza");
        Coluna desc = coluna("Descrição", 4000, 100, N);
        desc.estilo = QStringLiteral("Cinza");
        for (const Coluna& c : {cod, coluna("indice", 1500, 15, N, false), desc, dinheiro("Inicial", N),
                                dinheiro("Atualizada", N), dinheiro("No Bimestre", N), dinheiro("Até o Bimestre", N),
                                coluna("grupo", 1500, 15, N, false)})
            GridServicos->adicionarColuna(c);
        // Nothing typed in the summary could ever be stored, so it takes no input.
        GridServicos->setPermiteIncluir(false);
        GridServicos->setPermiteEditar(false);
        GridServicos->setPermiteExcluir(false);
        GridServicos->setItemCount(0);
        GridServicos->setColunasFixas(3);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao Formatar Grid."), ex);
    }
}

void frmAnexo1R::PreencheGridReceita()
{
    try {
        const QString consulta = QStringLiteral(
            "SELECT c.codigo, m.FonteRecursos, c.IndRecebeMovimento, c.Descricao, %1, c.grupo_stn "
            "FROM tabReceitaCodigoNovo c INNER JOIN tabReceitaMovimento m ON m.Codigo_tabReceitaCodigo = c.codigo "
            "WHERE m.BimReferencia = ? AND (c.competencia = 'EM' OR c.competencia = ?) ORDER BY c.codigo, m.FonteRecursos");
        const QString esfera = municipal() ? QStringLiteral("M") : QStringLiteral("E");
        auto rs = banco_.consulta(consulta.arg(QStringLiteral("m.ValorPrevistoInicial, m.ValorPrevistoAtualizado, "
                                                              "m.ValorRealizadoBimestre, m.ValorRealizadoExercicio")),
                                  {bim_, esfera});
        bool guardadas = true;
        // A municipal executive that has no row yet in a later bimester sees bimester 01's rows
        // with their initial forecast, to be filled in.
        if (rs.eof() && municipal() && bim_.right(2) > u"01") {
            rs = banco_.consulta(consulta.arg(QStringLiteral("m.ValorPrevistoInicial, 0, 0, 0")),
                                 {bim_.left(4) + QStringLiteral("01"), esfera});
            guardadas = false;
        }
        if (rs.eof()) return;
        plataforma::ui::Ampulheta a;
        const int n = rs.contaRegistros();
        MatrizReceita = MatrizGrade(ColunasDetalhe, QList<QVariant>(n + 1));
        chaves_ = QList<QPair<QString, QString>>(n + 1);
        for (int r = 1; !rs.eof(); rs.proximo(), ++r) {
            for (int f = 0; f < ColunasDetalhe; ++f) {
                const Valor& v = rs.campo(f);
                if (v.ehNulo())
                    MatrizReceita[f][r] = 0;
                else if (f >= 4 && f <= 7)
                    MatrizReceita[f][r] = QVariant::fromValue(v.paraMoeda());
                else
                    MatrizReceita[f][r] = v.paraQVariant();
            }
            if (guardadas) chaves_[r] = {rs.campo(0).paraTexto(), rs.campo(1).paraTexto()};
        }
        GridReceita->setItemCount(n);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro na exibição dos Dados"), ex);
    }
}

void frmAnexo1R::ligaEventosDetalhe()
{
    auto* g = GridReceita;
    g->RowRead = [this](int r, BufferLinha& b) {
        for (int c = 1; c <= b.numeroColunas() && c <= MatrizReceita.size(); ++c)
            b.setValor(c, MatrizReceita[c - 1].value(r));
    };
    g->KeyPress = [g](int& tecla) {
        if (tecla == 8) return;
        const int c = g->coluna();
        if (c == 1)
            TeclaNumero(tecla);
        else if (c >= 5 && c <= 8)
            TeclaValor(tecla);
    };
    g->CellButtonClick = [this](int coluna) { botaoCelula(coluna); };
    g->CellEdited = [this](int coluna) { celulaEditada(coluna); };
    // A row without its code or source would be stored under an empty key that no list shows.
    g->BeforeRowCommit = [g](bool& cancelar) { cancelar = FaltaPreencherCelulas(g, 1, 2); };
    g->RowAdd = [this](BufferLinha& b, bool& cancelar) { incluiLinha(b, cancelar); };
    g->RowUpdate = [this](int r, BufferLinha& b, bool& cancelar) { atualizaLinha(r, b, cancelar); };
    g->BeforeRowDelete = [](bool& cancelar) {
        cancelar = !plataforma::servicos().dialogos().pergunta(QStringLiteral("Confirma a Exclusão da Linha ?"),
                                                               QStringLiteral("Atenção"));
    };
    g->RowDelete = [this](int r, bool& cancelar) { excluiLinha(r, cancelar); };
}

void frmAnexo1R::botaoCelula(int coluna)
{
    auto* g = GridReceita;
    try {
        if (coluna != 1 && coluna != 2) return;
        const QVariant antes = g->valor(coluna);
        AlvoGrade alvo(g);
        if (coluna == 1) {
            frmAnexo1R_Codigo d(this);
            d.setChamador(DialogoBusca::Chamador::Receita);
            d.alvo = &alvo;
            d.exec();
        } else {
            frmAnexo01_Fonte d(this);
            d.setChamador(DialogoBusca::Chamador::Receita);
            d.alvo = &alvo;
            d.exec();
        }
        // A code or source placed by a search is checked exactly as if it had been typed.
        if (orcamento::texto(g->valor(coluna)) != orcamento::texto(antes)) celulaEditada(coluna);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao clicar no botão."), ex);
    }
}

void frmAnexo1R::celulaEditada(int coluna)
{
    auto* g = GridReceita;
    const auto t = [g](int c) { return orcamento::texto(g->valor(c)); };
    try {
        if (g->linha() < 0 && !t(1).isEmpty() && !t(2).isEmpty()) {
            auto rs = banco_.consulta(QStringLiteral("SELECT 1 FROM tabReceitaMovimento WHERE Codigo_tabReceitaCodigo = ? "
                                                     "AND FonteRecursos = ? AND BimReferencia = ?"),
                                      {TrocaApostrofo(t(1).trimmed()), TrocaApostrofo(t(2)), bim_});
            if (!rs.eof()) {
                Mensagem(QStringLiteral("Este código ja existe com essa receita nesse bimestre"));
                g->setValor(1, QString());
                g->setValor(2, QString());
                g->setFocus();
                return;
            }
        }
        if (coluna == 1) {
            auto rs = banco_.consulta(QStringLiteral("SELECT competencia, IndRecebeMovimento, Descricao "
                                                     "FROM tabReceitaCodigoNovo WHERE codigo = ?"),
                                      {TrocaApostrofo(t(1).trimmed())});
            const auto recusa = [g](const char* texto) {
                Mensagem(QString::fromUtf8(texto));
                g->setFocus();
                g->setValor(1, QString());
            };
            if (rs.eof()) {
                recusa("Codigo de Receita Inexistente");
            } else {
                const QString competencia = rs.campo(0).paraTexto().trimmed().toUpper();
                if (municipal() && competencia == u"E") recusa("Código de Receita exclusiva para o Estado");
                if (!municipal() && competencia == u"M") recusa("Codigo de Receita exclusiva para o Município");
                if (!rs.campo(1).paraBool()) recusa("Codigo de Receita Sintetico digite o valor em um codigo Analitico");
                g->setValor(4, rs.campo(2).paraQVariant());
            }
            if (bim_.mid(5, 1) != u"1") verificainicial();
        }
        if (coluna == 7) {
            const Moeda ate = SomaBimestresAnteriores(t(1), t(2), QStringLiteral("1")) + orcamento::valor(g->valor(7));
            g->setValor(8, orcamento::duasCasas(ate));
        }
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar verificar célula."), ex);
    }
}

void frmAnexo1R::verificainicial()
{
    auto* g = GridReceita;
    try {
        // The numeric predecessor: bimester 01 finds bimester 00, which holds nothing.
        const QString anterior = QString::number(bim_.toLongLong() - 1);
        auto rs = banco_.consulta(QStringLiteral("SELECT ValorPrevistoInicial, ValorRealizadoExercicio "
                                                 "FROM tabReceitaMovimento WHERE BimReferencia = ? "
                                                 "AND Codigo_tabReceitaCodigo = ? AND FonteRecursos = ?"),
                                  {anterior, TrocaApostrofo(orcamento::texto(g->valor(1)).trimmed()),
                                   TrocaApostrofo(orcamento::texto(g->valor(2)))});
        if (rs.eof()) return;
        const auto moeda = [](const Valor& v) { return QVariant::fromValue(v.ehNulo() ? Moeda() : v.paraMoeda()); };
        g->setValor(5, moeda(rs.campo(0)));
        g->setValor(8, moeda(rs.campo(1)));
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar realizar veirifcação inicial."), ex);
    }
}

void frmAnexo1R::incluiLinha(BufferLinha& b, bool& cancelar)
{
    plataforma::ui::Ampulheta a;
    try {
        const QString codigo = celula(b, 1).trimmed();
        const QString fonte = celula(b, 2);
        banco_.executa(QStringLiteral("INSERT INTO tabReceitaMovimento (BimReferencia, Codigo_tabReceitaCodigo, "
                                      "FonteRecursos, ValorPrevistoInicial, ValorPrevistoAtualizado, "
                                      "ValorRealizadoBimestre, ValorRealizadoExercicio) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {bim_, codigo, fonte, orcamento::valor(b.valor(5)), orcamento::valor(b.valor(6)),
                        orcamento::valor(b.valor(7)), orcamento::valor(b.valor(8))});
        const int linha = GridReceita->itemCount() + 1;
        if (MatrizReceita.size() != ColunasDetalhe) MatrizReceita = MatrizGrade(ColunasDetalhe, QList<QVariant>(1));
        for (int f = 0; f < ColunasDetalhe; ++f) {
            MatrizReceita[f].resize(linha + 1);
            MatrizReceita[f][linha] = b.valor(f + 1);
        }
        chaves_.resize(linha + 1);
        chaves_[linha] = {codigo, fonte};
    } catch (const std::exception& ex) {
        cancelar = true;
        MensagemErro(QStringLiteral("Erro ao tentar Incluir dados."), ex);
    }
}

void frmAnexo1R::atualizaLinha(int linha, BufferLinha& b, bool& cancelar)
{
    plataforma::ui::Ampulheta a;
    try {
        const QString codigo = celula(b, 1).trimmed();
        const QString fonte = celula(b, 2);
        const auto chave = chaves_.value(linha);
        const QList<Valor> valores{orcamento::valor(b.valor(5)), orcamento::valor(b.valor(6)),
                                   orcamento::valor(b.valor(7)), orcamento::valor(b.valor(8))};
        if (chave.first.isEmpty()) {
            // A row shown from bimester 01 becomes the open bimester's own row when changed.
            banco_.executa(QStringLiteral("INSERT INTO tabReceitaMovimento (ValorPrevistoInicial, "
                                          "ValorPrevistoAtualizado, ValorRealizadoBimestre, ValorRealizadoExercicio, "
                                          "BimReferencia, Codigo_tabReceitaCodigo, FonteRecursos) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                           valores + QList<Valor>{bim_, codigo, fonte});
        } else {
            // The stored row is found by the code and source it was loaded or saved with.
            banco_.executa(QStringLiteral("UPDATE tabReceitaMovimento SET ValorPrevistoInicial = ?, "
                                          "ValorPrevistoAtualizado = ?, ValorRealizadoBimestre = ?, "
                                          "ValorRealizadoExercicio = ?, Codigo_tabReceitaCodigo = ?, FonteRecursos = ? "
                                          "WHERE BimReferencia = ? AND Codigo_tabReceitaCodigo = ? AND FonteRecursos = ?"),
                           valores + QList<Valor>{codigo, fonte, bim_, chave.first, chave.second});
        }
        for (int f = 0; f < ColunasDetalhe; ++f) MatrizReceita[f][linha] = b.valor(f + 1);
        chaves_[linha] = {codigo, fonte};
    } catch (const std::exception& ex) {
        cancelar = true;
        MensagemErro(QStringLiteral("Erro ao tentar Atualizar dados."), ex);
    }
}

void frmAnexo1R::excluiLinha(int linha, bool& cancelar)
{
    plataforma::ui::Ampulheta a;
    try {
        const auto chave = chaves_.value(linha);
        if (!chave.first.isEmpty())
            banco_.executa(QStringLiteral("DELETE FROM tabReceitaMovimento WHERE Codigo_tabReceitaCodigo = ? "
                                          "AND BimReferencia = ? AND FonteRecursos = ?"),
                           {chave.first, bim_, chave.second});
        for (auto& campo : MatrizReceita) campo.removeAt(linha);
        chaves_.removeAt(linha);
    } catch (const std::exception& ex) {
        cancelar = true;
        MensagemErro(QStringLiteral("Erro ao tentar Atualizar dados."), ex);
    }
}

void frmAnexo1R::closeEvent(QCloseEvent* e)
{
    if (!fechado_) {
        fechado_ = true;
        importadados();
    }
    e->accept();
}
