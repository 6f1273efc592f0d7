// The window of Anexo 21 and its agreements grid GridAnexo21 over tabAnexo21Movimento. The
// process number is fixed once saved; the CNPJ is stored as its 14 digits; the total of the three
// sources is not stored, but summed by the load and by the grid as the values are typed.
#include "frmAnexo21.h"

#include "CelulasTransferencias.h"
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/CpfCnpj.h"
#include "core/EstadoTrabalho.h"
#include "core/Grades.h"
#include "core/Mensagens.h"
#include "core/Validacoes.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using Campo = MatrizLinhas::Campo;
using plataforma::db::Valor;

namespace {
// The CNPJ digits of the cell: a masked CNPJ (18 characters) gives its 14 digits, 14 characters
// are taken as they are, anything else gives nothing (which the check refuses).
QString CnpjDaCelula(const QVariant& celula)
{
    const QString t = TextoCampo(celula);
    if (t.size() == 18) return FormataCpfCnpj(t, false);
    return t.size() == 14 ? t : QString();
}
}  // namespace

frmAnexo21::frmAnexo21(QWidget* pai) : RegistroEmAbas(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmAnexo21", QStringLiteral("Anexo 21 - Relação de Transferências Voluntárias"));
    lblProcesso = criaRotulo("lblProcesso", QStringLiteral("Nº Processo : "));
    lblProcessoExe = criaRotulo("lblProcessoExe", QStringLiteral("Nº Processo : "));
    const QString exibicao = QStringLiteral("Erro na Exibição dos Dados");
    auto& v = acrescentaNivel(QStringLiteral("Formalização"), "GridAnexo21", vinculoConvenios(),
                              {Campo::Texto, Campo::Inteiro, Campo::Texto, Campo::Texto, Campo::Texto, Campo::Texto,
                               Campo::Texto, Campo::Moeda, Campo::Texto, Campo::Moeda, Campo::Texto, Campo::Moeda,
                               Campo::Moeda, Campo::Data, Campo::Data, Campo::Data, Campo::Data},
                              {exibicao, exibicao,
                               QStringLiteral("Erro Ao Tentar Inserir Dados da Formalização no Banco de Dados"),
                               QStringLiteral("Erro Ao Tentar Atualizar Dados da Formalização no Banco de Dados"),
                               QStringLiteral("Erro ao tentar deletar dados da formalização do Banco de Dados")});
    auto& a = acrescentaNivel(QStringLiteral("Aditivos"), "GridAditivos", vinculoAditivos(),
                              {Campo::Texto, Campo::Inteiro, Campo::Texto, Campo::Texto, Campo::Moeda, Campo::Data,
                               Campo::Data, Campo::Data, Campo::Data},
                              {exibicao, exibicao, QStringLiteral("Erro ao tentar inserir dados do aditvo no Banco de Dados"),
                               QStringLiteral("Erro ao tentar atualizar dados do aditvo no Banco de Dados"),
                               QStringLiteral("Erro ao tentar deletar dados do aditivo do Banco de Dados")},
                              lblProcesso);
    auto& e = acrescentaNivel(QStringLiteral("Execução/Prestação de Contas"), "GridExecucao", vinculoExecucoes(),
                              {Campo::Texto, Campo::Inteiro, Campo::Texto, Campo::Data, Campo::Moeda, Campo::Moeda,
                               Campo::Moeda, Campo::Moeda, Campo::Data, Campo::Data},
                              {exibicao, exibicao, QStringLiteral("Erro ao tentar inserir dados da execução do Banco de Dados"),
                               QStringLiteral("Erro ao tentar atualizar dados da execução do Banco de Dados"),
                               QStringLiteral("Erro ao tentar deletar dados da execução do Banco de Dados")},
                              lblProcessoExe);
    GridAnexo21 = v.grade();
    GridAditivos = a.grade();
    GridExecucao = e.grade();

    chkBim = caixaBimestres("chkBim", QStringLiteral("Selecionar Formalização de Bimestres Anteriores"), [this] { PreencheGrid(); });
    paginaDe(AbaFormalizacao)
        ->addWidget(LegendaCores(this, {{"Label1", 0xE0E0E0, "Label2", QStringLiteral("Formalizações de Bimestres Anteriores")},
                                        {"Label3", 0xFFFFFF, "Label4", QStringLiteral("Formalizações do Bimestre")}}));
    abreAbaAoDuploClique(AbaFormalizacao, AbaAditivos);
    criaBotoes(10021);
    cmdgravar->setObjectName(QStringLiteral("cmdGravar"));
    resize(1150, 540);

    ligaConvenios();
    ligaAditivos();
    ligaExecucoes();
    carrega([this] {
        for (auto* g : {GridAnexo21, GridAditivos, GridExecucao}) DefineEstilos(g, {"Cinza", "BimAnterior"});
        FormataGrids(this);
        FormataGrid();
        FormataGridAditivos();
        FormataGridExecucao();
        PreencheGrid();
        SSTab1->setCurrentIndex(AbaFormalizacao);
    });
}

void frmAnexo21::aoFechar() { estado().ChaveSelecionada.clear(); }

qint64 frmAnexo21::convenioSelecionado() const { return convenios().chaveAtual(VChave); }

void frmAnexo21::aoMudarAba(int aba)
{
    if (aba == AbaFormalizacao) {
        aditivos().esvazia();
        execucoes().esvazia();
        return;
    }
    const qint64 convenio = convenioSelecionado();
    if (convenio == 0) return;
    const QString titulo = QStringLiteral("Processo: ") + convenios().textoAtual(VProcesso) + QStringLiteral(" Recebedor: ") +
                           convenios().textoAtual(VNome);
    // Only the open bimester's children, also of an agreement of an earlier bimester.
    if (aba == AbaAditivos) {
        lblProcesso->setText(titulo);
        aditivos().carrega(QStringLiteral("SELECT BimReferencia, idAditivo, NumeroTermo, Objetivo, ValorAditivo, "
                                          "InicioVigencia, TerminoVigencia, DataAssinatura, DataPublicacao "
                                          "FROM tabAnexo21Aditivos WHERE idMovimento = ? AND BimReferencia = ? "
                                          "ORDER BY idAditivo"),
                           {convenio, bimestre()});
    } else if (aba == AbaExecucao) {
        lblProcessoExe->setText(titulo);
        execucoes().carrega(QStringLiteral("SELECT BimReferencia, idExecucao, CodigoContaEspecifica, DataEntregaRecurso, "
                                           "ValoRepasse, RecApliFinanceira, ValorExecutado, "
                                           "((ValoRepasse + RecApliFinanceira) - ValorExecutado) AS SaldoNaoUtilizado, "
                                           "DataRecSaldo, DataPrestContas FROM tabAnexo21Execucao "
                                           "WHERE idMovimento = ? AND BimReferencia = ? ORDER BY idExecucao"),
                            {convenio, bimestre()});
    }
}

VinculoTabela frmAnexo21::vinculoConvenios() const
{
    const auto zeroSeVazio = transforma::vazioComo(QStringLiteral("0"), true);
    return VinculoTabela(contexto(), QStringLiteral("tabAnexo21Movimento"),
                         {CampoTabela(VBimestre, QStringLiteral("BimReferencia"), [this] { return bimestre(); }).soNaInclusao(),
                          CampoTabela(VChave, QStringLiteral("idMovimento")).numerada(),
                          CampoTabela(VProcesso, QStringLiteral("NumeroProcesso")).com(transferencias::aparado).soNaInclusao(),
                          CampoTabela(VCnpj, QStringLiteral("CNPJRecebedor")).com([](const QVariant& c, const CelulasLinha&) -> QVariant {
                              return CnpjDaCelula(c);
                          }),
                          {VNome, QStringLiteral("NomeRecebedor")},
                          {VObjeto, QStringLiteral("Objeto")},
                          {VFonte1, QStringLiteral("FonteRecurso01")},
                          {VValor1, QStringLiteral("ValorFonte01")},
                          {VFonte2, QStringLiteral("FonteRecurso02")},
                          CampoTabela(VValor2, QStringLiteral("ValorFonte02")).com(zeroSeVazio),
                          {VFonte3, QStringLiteral("FonteRecurso03")},
                          CampoTabela(VValor3, QStringLiteral("ValorFonte03")).com(zeroSeVazio),
                          {VInicio, QStringLiteral("InicioVigencia")},
                          {VTermino, QStringLiteral("TerminoVigencia")},
                          CampoTabela(VAssinatura, QStringLiteral("DataAssinatura")).com(transforma::dataOuNulo),
                          CampoTabela(VPublicacao, QStringLiteral("DataPublicacao")).com(transforma::dataOuNulo)});
}

void frmAnexo21::FormataGrid()
{
    formataGrade(convenios(), {
        Colunas::interna(QStringLiteral("BIMReferencia")),
        Colunas::interna(QStringLiteral("Id")),
        Colunas::texto(QStringLiteral("Número Processo"), 2000, 10).cinza(),
        // Wide enough for the mask; the 14 digits are what is typed.
        Colunas::texto(QStringLiteral("CNPJ Recebedor Recursos"), 1500, 120),
        Colunas::texto(QStringLiteral("Nome Recebedor Recursos"), 2500, 50),
        Colunas::texto(QStringLiteral("Objeto"), 3500, 150),
        Colunas::texto(QStringLiteral("Fonte Recursos(1)"), 2000, 30),
        Colunas::moeda(QStringLiteral("Valor Fonte(1)"), 2000).comPadrao(QVariant()),
        Colunas::texto(QStringLiteral("Fonte Recursos(2)"), 2000, 30),
        Colunas::moeda(QStringLiteral("Valor Fonte(2)"), 2000).comPadrao(QVariant()),
        Colunas::texto(QStringLiteral("Fonte Recursos(3)"), 2000, 30),
        Colunas::moeda(QStringLiteral("Valor Fonte(3)"), 2000).comPadrao(QVariant()),
        Colunas::moeda(QStringLiteral("Valor Total"), 2000).comPadrao(QVariant()).soExibicao(),
        Colunas::data(QStringLiteral("Início Vigência"), 1500),
        Colunas::data(QStringLiteral("Término Vigência"), 1500),
        Colunas::data(QStringLiteral("Data Assinatura"), 1500),
        Colunas::data(QStringLiteral("Data Publicação"), 1500),
    });
}

void frmAnexo21::PreencheGrid()
{
    convenios().carrega(QStringLiteral("SELECT BimReferencia, idMovimento, NumeroProcesso, CNPJRecebedor, NomeRecebedor, Objeto, "
                                       "FonteRecurso01, ValorFonte01, FonteRecurso02, ValorFonte02, FonteRecurso03, ValorFonte03, "
                                       "(IFNULL(ValorFonte01, 0) + IFNULL(ValorFonte02, 0) + IFNULL(ValorFonte03, 0)) AS Total, "
                                       "InicioVigencia, TerminoVigencia, DataAssinatura, DataPublicacao "
                                       "FROM tabAnexo21Movimento WHERE ") +
                            filtroBimestre() + QStringLiteral(" ORDER BY idMovimento"),
                        {bimestre()});
}

void frmAnexo21::ligaConvenios()
{
    auto& nivel = convenios();
    auto* g = GridAnexo21;
    nivel.outrosBimestres({.campo = VBimestre - 1,
                           .aviso = QStringLiteral("Transferência Não Pode Ser Modificada,Pertence a Outro Bimestre")});
    nivel.teclas = [g](int& tecla) {
        FiltraTeclaRegistro(g, tecla, {VInicio, VTermino, VAssinatura, VPublicacao}, {VValor1, VValor2, VValor3});
    };
    nivel.regraLinha = [g](bool& cancelar) {
        const auto t = [g](int c) { return TextoCampo(g->valor(c)); };
        transferencias::recusaInvalida(ValidaConvenio(t(VProcesso), CnpjDaCelula(g->valor(VCnpj)), t(VNome), t(VObjeto),
                                                      t(VFonte1), t(VValor1), t(VInicio), t(VTermino)),
                                       cancelar);
    };
    g->BeforeCellEdit = [g](int coluna, bool&) {
        if (coluna == VProcesso) EditavelSoNaLinhaNova(g, VProcesso);
    };
    g->CellEdited = [this, g](int coluna) {
        switch (coluna) {
        case VCnpj: cnpjEditado(); break;
        case VValor1:
        case VValor2:
        case VValor3: somaTotal(); break;
        case VInicio:
        case VTermino:
        case VAssinatura:
        case VPublicacao: transferencias::formataDataEditada(g, coluna); break;
        default: break;
        }
    };
    // Asked first; then children of any bimester keep the agreement, each named on a line.
    convenios().exclusaoSemFilhos(
        {.filhos = {{.consulta = QStringLiteral("SELECT idAditivo FROM tabAnexo21Aditivos WHERE idMovimento = ?"), .coluna = VChave,
                     .aviso = QStringLiteral("*Existem Aditivos referentes ao registro.\r")},
                    {.consulta = QStringLiteral("SELECT idExecucao FROM tabAnexo21Execucao WHERE idMovimento = ?"), .coluna = VChave,
                     .aviso = QStringLiteral("*Existem Execuções referentes ao registro.\r")}},
         .textoErro = QStringLiteral("Erro ao tentar Excluir."),
         .todasAsLinhas = true});
}

void frmAnexo21::cnpjEditado()
{
    auto* g = GridAnexo21;
    const QString texto = TextoCampo(g->valor(VCnpj));
    if (!ValidaCNPJ(texto).isEmpty()) {
        g->setValor(VCnpj, FormataCpfCnpj(texto, true));
        return;
    }
    // The text stays for the user to correct it.
    Mensagem(QStringLiteral("CNPJ Inválido"));
    g->setFocus();
}

void frmAnexo21::somaTotal()
{
    auto* g = GridAnexo21;
    Moeda total;
    for (int c : {VValor1, VValor2, VValor3})
        if (const auto v = LeValor(TextoCampo(g->valor(c)))) total = total + *v;
    g->setValor(VTotal, QVariant::fromValue(total));
}

