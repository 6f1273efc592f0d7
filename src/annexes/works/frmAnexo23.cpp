#include "frmAnexo23.h"

#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/Grades.h"
#include "core/Mensagens.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using Campo = MatrizLinhas::Campo;
using plataforma::db::Valor;
using plataforma::ui::GradeNaoVinculada;

namespace anexo23 {

bool Recusa(GradeNaoVinculada* grade, const QString& texto)
{
    Mensagem(texto);
    grade->setFocus();
    return true;
}

bool RecusaVazia(GradeNaoVinculada* grade, const Obrigatorias& colunas)
{
    for (const auto& [coluna, texto] : colunas)
        if (CelulaVazia(grade->valor(coluna))) return Recusa(grade, QString::fromUtf8(texto));
    return false;
}

bool Numerico(const QString& texto)
{
    bool ok = false;
    texto.trimmed().toLongLong(&ok);
    return ok;
}

qint64 Chave(const QString& texto) { return texto.trimmed().toLongLong(); }

void LigaDigitacao(GradeTabela& nivel, const Digitacao& d, std::function<void(int coluna)> depois)
{
    GradeNaoVinculada* g = nivel.grade();
    nivel.teclas = [g, d](int& tecla) {
        if (tecla == 8) return;
        const int c = g->coluna();
        if (d.datas.contains(c)) return TeclaDataNaGrade(g, tecla);
        BloqueiaApostrofo(tecla);
        if (d.moedas.contains(c)) TeclaValor(tecla);
        else if (d.numeros.contains(c)) TeclaNumero(tecla);
    };
    g->CellEdited = [g, d, depois = std::move(depois)](int c) {
        const QString texto = TextoCampo(g->valor(c));
        if (!texto.trimmed().isEmpty()) {
            if (d.moedas.contains(c)) g->setValor(c, FormataValor(texto));
            else if (d.datas.contains(c)) g->setValor(c, FormataData(texto));
        }
        if (depois) depois(c);
    };
}

void ExclusaoSemFilhos(GradeTabela& nivel, const QList<std::pair<QString, QString>>& filhos)
{
    const auto banco = nivel.vinculo.contexto().BancoOrgao;
    nivel.grade()->BeforeRowDelete = [&nivel, banco, filhos](bool& cancelar) {
        try {
            const qint64 chave = nivel.chaveAtual();
            for (const auto& [consulta, aviso] : filhos) {
                if (banco.consulta(consulta, {chave}).eof()) continue;
                Mensagem(aviso);
                cancelar = true;
                return;
            }
        } catch (const std::exception& ex) {
            cancelar = true;
            MensagemErro(QStringLiteral("Erro ao verificar Exclusão dos dados no Anexo"), ex);
            return;
        }
        ConfirmaExclusaoDaLinha(cancelar);
    };
}

}  // namespace anexo23

namespace {
TextosNivel textos(const char* inclusao = "Erro na Inclusão dados no Anexo")
{
    return {QStringLiteral("Erro na Exibição dos Dados"), QStringLiteral("Erro na Exibição dos Dados"), QString::fromUtf8(inclusao),
            QStringLiteral("Erro na Atualização."), QStringLiteral("Erro na Exclusão.")};
}
}  // namespace

QString frmAnexo23::Tag(const QLabel* rotulo) { return rotulo->property("Tag").toString(); }

frmAnexo23::frmAnexo23(QWidget* pai) : RegistroEmAbas(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmAnexo23", QStringLiteral("Anexo 23 - Relatório Sobre Projetos em Execução e a Executar"));
    const QString obra = QStringLiteral("Obra : "), servico = QStringLiteral("Serviço : "),
                  contratada = QStringLiteral("Contratada : "), licitacao = QStringLiteral("Nº do Processo de Licitação : ");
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

    GridAnexo = acrescentaNivel(QStringLiteral("Obras"), "GridAnexo", vinculoObras(),
                                {Campo::Inteiro, Campo::Texto, Campo::Texto, Campo::Texto, Campo::Texto, Campo::Texto, Campo::Texto,
                                 Campo::Qualquer, Campo::Texto, Campo::Texto, Campo::Moeda, Campo::Texto, Campo::Moeda, Campo::Texto,
                                 Campo::Moeda, Campo::Moeda, Campo::Texto, Campo::Texto, Campo::Texto},
                                textos())
                    .grade();
    GridServicos = acrescentaNivel(QStringLiteral("Contratadas da Obra"), "GridServicos", vinculoServicos(),
                                   {Campo::Inteiro, Campo::Inteiro, Campo::Texto, Campo::Texto, Campo::Texto, Campo::Texto,
                                    Campo::Texto, Campo::Texto, Campo::Moeda, Campo::Moeda, Campo::Moeda, Campo::Data, Campo::Data,
                                    Campo::Texto, Campo::Moeda, Campo::Texto, Campo::Moeda, Campo::Texto},
                                   textos(), lblObraS)
                       .grade();
    GridAditivos = acrescentaNivel(QStringLiteral("Aditivos do Contrato"), "GridAditivos", vinculoAditivos(),
                                   {Campo::Inteiro, Campo::Inteiro, Campo::Texto, Campo::Texto, Campo::Data, Campo::Texto,
                                    Campo::Texto, Campo::Moeda, Campo::Moeda, Campo::Texto, Campo::Texto},
                                   textos(), lblObraAd)
                       .grade();
    GridAcompanha = acrescentaNivel(QStringLiteral("Acompanhamento"), "GridAcompanha", vinculoAcompanhamentos(),
                                    {Campo::Inteiro, Campo::Inteiro, Campo::Texto, Campo::Data, Campo::Texto, Campo::Texto,
                                     Campo::Texto},
                                    textos(), lblObraA)
                        .grade();
    GridFotos = acrescentaNivel(QStringLiteral("Fotos "), "GridFotos", vinculoFotos(),
                                {Campo::Inteiro, Campo::Inteiro, Campo::Texto, Campo::Texto, Campo::Texto},
                                textos("Erro na Inclusão dos Dados no Anexo"), lblObraF)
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
    for (int proxima = aba; proxima >= 0;) {
        abaPendente_ = -1;
        try {
            trocaAba(proxima);
        } catch (...) {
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
    obra->setText(lblObraS->text());
    obra->setProperty("Tag", s.textoAtual(1));
    servico->setText(QStringLiteral("Serviço : ") + s.textoAtual(4).toUpper());
    contratada->setText(QStringLiteral("Contratada : ") + s.textoAtual(6).toUpper());
    licitacao->setText(QStringLiteral("Nº do Processo de Licitação : ") + s.textoAtual(5).toUpper());
}

void frmAnexo23::trocaAba(int aba)
{
    switch (aba) {
    case AbaObras:
        for (int i : {AbaServicos, AbaAditivos, AbaAcompanhamento, AbaFotos}) nivel(i).esvazia();
        break;
    case AbaServicos:
        for (int i : {AbaAditivos, AbaAcompanhamento, AbaFotos}) nivel(i).esvazia();
        lblObraS->setText(QStringLiteral("Obra : ") + obras().textoAtual(3).toUpper());
        lblObraS->setProperty("Tag", obras().textoAtual(1));
        FormataGridServicos();
        PreencheGridServicos(Tag(lblObraS));
        break;
    case AbaAditivos:
        cabecalhoDoServico(lblObraAd, lblServicoAd, lblContratadaAd, lblLicitacaoAd);
        FormataGridAditivos();
        PreencheGridAditivos(Tag(lblObraAd));
        break;
    case AbaAcompanhamento:
        fotos().esvazia();
        cabecalhoDoServico(lblObraA, lblServicoAc, lblContratadaAc, lblLicitacaoAc);
        FormataGridAcompanha();
        PreencheGridAcompanha(Tag(lblObraA));
        break;
    case AbaFotos:
        lblObraF->setText(QStringLiteral("Obra : ") + obras().textoAtual(3).toUpper());
        lblAcompanhamento->setText(QStringLiteral("Acompanhamento : ") + acompanhamentos().textoAtual(4));
        lblAcompanhamento->setProperty("Tag", acompanhamentos().textoAtual(1));
        FormataGridFotos();
        PreencheGridFotos(Tag(lblAcompanhamento));
        break;
    default: break;
    }
}
