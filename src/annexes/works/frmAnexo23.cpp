/*
 * Builds a window of five linked grids and carries the chosen row's key from each level to the
 * next. The link is the "Tag" property of the heading labels: opening a child tab copies the
 * current parent's key into a label, the child list is searched by it, and new child rows read it
 * when stored. The work's key travels in lblObraS, the service's in lblObraAd and lblObraA, and
 * the follow-up's in lblAcompanhamento. A label must therefore be set before its grid is filled.
 */
#include "frmAnexo23.h"

#include "core/ColunasGrade.h"
#include "core/Grades.h"
#include "core/Mensagens.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using plataforma::db::Valor;

namespace {
// The texts are positional: two for display, then insert, update and delete. Only the insert text
// varies, and the photos grid is the one that passes its own.
TextosNivel textos(const char* inclusao = "Erro na Inclusão dados no Anexo")
{
    return {QStringLiteral("Erro na Exibição dos Dados"), QStringLiteral("Erro na Exibição dos Dados"), QString::fromUtf8(inclusao),
            QStringLiteral("Erro na Atualização."), QStringLiteral("Erro na Exclusão.")};
}
}  // namespace

// A label whose property was never set yields an invalid QVariant, which `toString` turns into an
// empty string.
QString frmAnexo23::Tag(const QLabel* rotulo) { return rotulo->property("Tag").toString(); }

// `toLongLong` returns 0 when it fails: " 12 " gives 12, while "" and "12a" both give 0.
qint64 frmAnexo23::Chave(const QString& tag) { return tag.trimmed().toLongLong(); }

anexo23::Fornecedor frmAnexo23::chaveDe(const QLabel* rotulo)
{
    // Captures the label, not its key, so the key is read at each insert. A key captured here
    // would stay the empty one of construction time. The label must outlive the supplier.
    return [rotulo] { return Valor(Chave(Tag(rotulo))); };
}

ColunaNivel frmAnexo23::colunaDoPai(const QString& nome, const QString& titulo, int tamanho, const QLabel* rotulo)
{
    return anexo23::ColunaDoPai(nome, titulo, tamanho, chaveDe(rotulo));
}

ColunaNivel frmAnexo23::colunaDoBimestre(const QString& titulo, int tamanho) const
{
    return anexo23::ColunaDoBimestre(titulo, tamanho, [this] { return bimestre(); });
}

// Tests the conversion flag, not the value, since `Chave` gives 0 both for a blank tag and for the
// text "0".
bool frmAnexo23::PaiEscolhido(const QLabel* rotulo)
{
    bool numerica = false;
    Tag(rotulo).trimmed().toLongLong(&numerica);
    return numerica;
}

void frmAnexo23::exigePai(GradeTabela& nivel, const QLabel* rotulo, const QString& aviso)
{
    // The rule runs long after this call returns, so the grid pointer, the label pointer and the
    // text are captured by copy. Assigning it replaces any earlier `regraAntes` of the level.
    nivel.regraAntes = [g = nivel.grade(), rotulo, aviso](bool& cancelar) {
        if (PaiEscolhido(rotulo)) return;
        Mensagem(aviso);
        g->setFocus();
        cancelar = true;
    };
}

frmAnexo23::frmAnexo23(QWidget* pai) : RegistroEmAbas(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmAnexo23", QStringLiteral("Anexo 23 - Relatório Sobre Projetos em Execução e a Executar"));
    const QString obra = QStringLiteral("Obra : "), servico = QStringLiteral("Serviço : "),
                  contratada = QStringLiteral("Contratada : "), licitacao = QStringLiteral("Nº do Processo de Licitação : ");
    // The labels must exist before the levels are declared: `chaveDe` copies the label pointer,
    // and one still null at that moment would stay null in the column's supplier.
    lblObraS = criaRotulo("lblObraS", obra);
    lblObraAd = criaRotulo("lblObraAd", obra);
    lblServicoAd = criaRotulo("lblServicoAd", servico);
    lblContratadaAd = criaRotulo("lblContratadaAd", contratada);
    lblLicitacaoAd = criaRotulo("lblLicitacaoAd", licitacao);
    lblObraA = criaRotulo("lblObraA", obra);
    lblServicoAc = criaRotulo("lblServicoAc", servico);
    lblContratadaAc = criaRotulo("lblContratadaAc", contratada);
    lblLicitacaoAc = criaRotulo("lblLicitacaoAc", licitacao);
    lblObraF = criaRotulo("lblObraF", obra);
    lblAcompanhamento = criaRotulo("lblAcompanhamento", QStringLiteral("Acompanhamento : "));

    // Levels are added in the order of `enum Aba`, because `nivel()` and `paginaDe()` are later
    // called with those values. The works level has no parent and so no heading label.
    GridAnexo = acrescentaNivel(QStringLiteral("Obras"), declaracaoObras(), textos()).grade();
    GridServicos = acrescentaNivel(QStringLiteral("Contratadas da Obra"), declaracaoServicos(), textos(), lblObraS).grade();
    GridAditivos = acrescentaNivel(QStringLiteral("Aditivos do Contrato"), declaracaoAditivos(), textos(), lblObraAd).grade();
    GridAcompanha = acrescentaNivel(QStringLiteral("Acompanhamento"), declaracaoAcompanhamentos(), textos(), lblObraA).grade();
    GridFotos = acrescentaNivel(QStringLiteral("Fotos "), declaracaoFotos(), textos("Erro na Inclusão dos Dados no Anexo"), lblObraF)
                    .grade();
    // The service's firm, process and text head its amendments and follow-ups; the follow-up's
    // date heads its photos.
    for (auto [aba, rotulos] : {std::pair{int(AbaAditivos), QList<QLabel*>{lblServicoAd, lblContratadaAd, lblLicitacaoAd}},
                                std::pair{int(AbaAcompanhamento), QList<QLabel*>{lblServicoAc, lblContratadaAc, lblLicitacaoAc}},
                                std::pair{int(AbaFotos), QList<QLabel*>{lblAcompanhamento}}})
        for (int i = 0; i < rotulos.size(); ++i) paginaDe(aba)->insertWidget(1 + i, rotulos[i]);

    cmdOutroBim = new QPushButton(QStringLiteral("&Importar do Bimestre Anterior"), this);
    cmdOutroBim->setObjectName(QStringLiteral("cmdOutroBim"));
    paginaDe(AbaObras)->addWidget(cmdOutroBim, 0, Qt::AlignLeft);
    connect(cmdOutroBim, &QPushButton::clicked, this, [this] { ImportaBimestreAnterior(); });

    abreAbaAoDuploClique(AbaObras, AbaServicos);
    abreAbaAoDuploClique(AbaServicos, AbaAditivos);
    abreAbaAoDuploClique(AbaAcompanhamento, AbaFotos);
    criaBotoes(10023);
    resize(1180, 600);

    ligaObras();
    ligaServicos();
    ligaAditivos();
    ligaAcompanhamentos();
    ligaFotos();

    // Styles are defined before the grids are formatted, as columns refer to them by name. Only
    // the works are listed here; the other grids get their columns now and their rows when
    // `trocaAba` opens their tab.
    carrega([this] {
        DefineEstilos(GridAnexo, {"Amarelo", "Cinza"});
        for (auto* g : {GridServicos, GridAditivos, GridAcompanha}) DefineEstilos(g, {"Amarelo"});
        FormataGrids(this);
        FormataGrid();
        PreencheGrid();
        FormataGridServicos();
        FormataGridAditivos();
        FormataGridAcompanha();
        FormataGridFotos();
        SSTab1->setCurrentIndex(AbaObras);
    });
}

void frmAnexo23::aoMudarAba(int aba)
{
    // The amendments tab sends the user back to the services from inside the switch: that
    // switch runs once this one is done, never nested in it.
    if (trocando_) {
        abaPendente_ = aba;
        return;
    }
    trocando_ = true;
    // If opening tab 2 asks for tab 1, the nested call only stores 1; the loop then runs 1 and
    // ends on -1. Clearing the pending tab before each pass keeps the same switch from repeating.
    // Only the last request made during a pass is kept.
    for (int proxima = aba; proxima >= 0;) {
        abaPendente_ = -1;
        try {
            trocaAba(proxima);
        } catch (...) {
            // Without this reset, a failed switch would leave every later one merely stored and
            // never run.
            trocando_ = false;
            throw;
        }
        proxima = abaPendente_;
    }
    trocando_ = false;
}

void frmAnexo23::cabecalhoDoServico(QLabel* obra, QLabel* servico, QLabel* contratada, QLabel* licitacao)
{
    const auto& s = servicos();
    const auto texto = [&s](const char* coluna) { return s.textoAtual(s.coluna(QString::fromLatin1(coluna))); };
    obra->setText(lblObraS->text());
    // The label shows the work's name but carries the service's key, since amendments and
    // follow-ups are children of the service.
    obra->setProperty("Tag", texto("idServico"));
    servico->setText(QStringLiteral("Serviço : ") + texto("Servico").toUpper());
    contratada->setText(QStringLiteral("Contratada : ") + texto("Empresa").toUpper());
    licitacao->setText(QStringLiteral("Nº do Processo de Licitação : ") + texto("ProcessoLicitacao").toUpper());
}

QString frmAnexo23::nomeDaObra() const { return obras().textoAtual(obras().coluna(QStringLiteral("Obra"))); }

void frmAnexo23::trocaAba(int aba)
{
    switch (aba) {
    case AbaObras:
        // Lower levels are emptied so that no rows of the previously chosen work remain under
        // another one.
        for (int i : {AbaServicos, AbaAditivos, AbaAcompanhamento, AbaFotos}) nivel(i).esvazia();
        break;
    case AbaServicos:
        for (int i : {AbaAditivos, AbaAcompanhamento, AbaFotos}) nivel(i).esvazia();
        lblObraS->setText(QStringLiteral("Obra : ") + nomeDaObra().toUpper());
        // The key goes into the label first, as the list below is searched by it.
        lblObraS->setProperty("Tag", obras().textoAtual(obras().coluna(QStringLiteral("idObra"))));
        FormataGridServicos();
        PreencheGridServicos(Tag(lblObraS));
        break;
    case AbaAditivos:
        cabecalhoDoServico(lblObraAd, lblServicoAd, lblContratadaAd, lblLicitacaoAd);
        FormataGridAditivos();
        PreencheGridAditivos(Tag(lblObraAd));
        break;
    case AbaAcompanhamento:
        // Photos belong to a follow-up, and the follow-ups are about to be listed again. The
        // amendments are left alone: they are siblings, not children.
        fotos().esvazia();
        cabecalhoDoServico(lblObraA, lblServicoAc, lblContratadaAc, lblLicitacaoAc);
        FormataGridAcompanha();
        PreencheGridAcompanha(Tag(lblObraA));
        break;
    case AbaFotos: {
        const auto& a = acompanhamentos();
        lblObraF->setText(QStringLiteral("Obra : ") + nomeDaObra().toUpper());
        lblAcompanhamento->setText(QStringLiteral("Acompanhamento : ") + a.textoAtual(a.coluna(QStringLiteral("DataEvento"))));
        // This label, not lblObraF, carries the key for the photos.
        lblAcompanhamento->setProperty("Tag", a.textoAtual(a.coluna(QStringLiteral("idAcompanhamento"))));
        FormataGridFotos();
        PreencheGridFotos(Tag(lblAcompanhamento));
        break;
    }
    default: break;
    }
}
