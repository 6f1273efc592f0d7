#include "ProcessosFrota.h"

#include "core/CpfCnpj.h"
#include "core/Mensagens.h"
#include "core/Validacoes.h"

#include <QRegularExpression>

namespace frota {

namespace {
using Campo = MatrizLinhas::Campo;

QString S(const char* t) { return QString::fromUtf8(t); }

// The columns every kind starts with: the hidden key and bimester, the process number (grey,
// typed on the new-row line only), the document and the name.
QList<Colunas::Def> inicio(const char* documento, const char* nome)
{
    return {Colunas::texto(S("Id"), 500, 20).oculta().naoEditavel(),
            Colunas::texto(S("Bim."), 500, 6).oculta().naoEditavel(),
            Colunas::texto(S("Número Processo"), 1000, 20).cinza(),
            Colunas::texto(S(documento), 2000, 20),
            Colunas::texto(S(nome), 3000, 50)};
}

DefinicaoProcesso aquisicao()
{
    DefinicaoProcesso d;
    d.situacao = Aquisicao;
    d.aba = S("Dados da Aquisição");
    d.nomeGrade = "GridAquisicao";
    d.tabela = S("tabAnexo28Aquisicao");
    d.chave = S("idAquisicao");
    d.colunasTabela = {S("idAquisicao"), S("BimReferencia"), S("ProcessoOrigem"), S("CNPJ"), S("nomeContratado"),
                       S("dataAquisicao"), S("valorAquisicao")};
    d.colunas = inicio("CNPJ/CPF Contratado", "Nome Contratado");
    d.colunas << Colunas::data(S("Data Aquisição"), 1500) << Colunas::moeda(S("Valor Aquisição"), 2000);
    d.tipos = {Campo::Inteiro, Campo::Texto, Campo::Texto, Campo::Texto, Campo::Texto, Campo::Data, Campo::Moeda};
    d.datas = {6};
    d.colunaValor = 7;
    d.erroFormatar = S("Erro ao tentar Formatar o Grid de Aquisição.");
    d.avisoVeiculos = S("Existem Veículos referentes a Aquisição : ");
    d.textos = {S("Erro ao tentar Inserir Dados da Aquisição no Banco de Dados."),
                S("Erro ao tentar Atualizar Dados da Aquisição no Banco de Dados."),
                S("Erro ao tentar Excluir Dados da Aquisição no Banco de Dados.")};
    d.erroCopia = S("Erro ao tentar Importar Dados das Aquisições do Bimestre Anteriror");
    d.valida = [](const QStringList& c) { return ValidaAquisicao(c[0], c[1], c[2], c[3], c[4], c[5], c[6]); };
    return d;
}

DefinicaoProcesso locacao()
{
    DefinicaoProcesso d;
    d.situacao = Locacao;
    d.aba = S("Dados da Locação");
    d.nomeGrade = "GridLocacao";
    d.tabela = S("tabAnexo28Locacao");
    d.chave = S("idLocacao");
    d.colunasTabela = {S("idLocacao"), S("BimReferencia"), S("ProcessoOrigem"), S("cnpj"), S("nomeLocatario"),
                       S("dataContrato"), S("inicioLocacao"), S("terminoLocacao"), S("valorLocacao")};
    d.colunas = inicio("CNPJ/CPF Locatário", "Nome Locatário");
    d.colunas << Colunas::data(S("Data Contrato"), 1000) << Colunas::data(S("Início Contrato"), 1000)
              << Colunas::data(S("Término Contrato"), 1000) << Colunas::moeda(S("Valor Contrato Locação"), 2500);
    d.tipos = {Campo::Inteiro, Campo::Texto, Campo::Texto, Campo::Texto, Campo::Texto,
               Campo::Data,    Campo::Data,  Campo::Data,  Campo::Moeda};
    d.datas = {6, 7, 8};
    d.colunaValor = 9;
    d.erroFormatar = S("Erro ao tentar Formatar o Grid de Locação.");
    d.avisoVeiculos = S("Existem Veículos referentes a Locação : ");
    d.textos = {S("Erro ao tentar Inserir Dados da Locação no Banco de Dados."),
                S("Erro ao tentar Atualizar Dados da Locação no Banco de Dados."),
                S("Erro ao tentar Delete Dados da Locação no Banco de Dados.")};
    d.erroCopia = S("Erro ao tentar Importar Dados das Locações do Bimestre Anteriror");
    d.valida = [](const QStringList& c) {
        return ValidaLocacao(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]);
    };
    return d;
}

DefinicaoProcesso cessao()
{
    DefinicaoProcesso d;
    d.situacao = Cessao;
    d.aba = S("Dados da Cessão");
    d.nomeGrade = "GridCessao";
    d.tabela = S("tabAnexo28Cessao");
    d.chave = S("idCessao");
    d.colunasTabela = {S("idCessao"),     S("BimReferencia"), S("ProcessoOrigem"), S("CNPJCedente"),
                       S("orgaoCedente"), S("inicioCessao"),  S("terminoCessao")};
    d.colunas = inicio("CNPJ/CPF Cedente", "Nome Cedente");
    d.colunas << Colunas::data(S("Início Cessão"), 1000) << Colunas::data(S("Término Cessão"), 1000);
    d.tipos = {Campo::Inteiro, Campo::Texto, Campo::Texto, Campo::Texto, Campo::Texto, Campo::Data, Campo::Data};
    d.datas = {6, 7};
    d.documentoMascaradoNaTabela = true;
    d.erroFormatar = S("Erro ao tentar Formatar o Grid de Cessão.");
    d.avisoVeiculos = S("Existem Veículos referentes a Cessão : ");
    d.textos = {S("Erro ao tentar Inserir Dados da Cessão no Banco de Dados."),
                S("Erro ao tentar Atualizar Dados da Cessão no Banco de Dados."),
                S("Erro ao tentar Excluir Dados da Cessão no Banco de Dados.")};
    d.erroCopia = S("Erro ao tentar Importar Dados das Cessão do Bimestre Anteriror");
    d.valida = [](const QStringList& c) { return ValidaCessao(c[0], c[1], c[2], c[3], c[4], c[5], c[6]); };
    return d;
}

bool soDigitos(const QString& t)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    return digitos.match(t).hasMatch();
}
}  // namespace

const DefinicaoProcesso& Definicao(int tipo)
{
    static const DefinicaoProcesso defs[3] = {aquisicao(), locacao(), cessao()};
    return defs[tipo];
}

const DefinicaoProcesso& DefinicaoDaSituacao(int situacao) { return Definicao(situacao - 1); }

QString DocumentoSemMascara(const QString& texto) { return DesmascaraDocumento(texto); }

QString DocumentoParaExibir(const QString& guardado)
{
    return soDigitos(guardado) ? FormataCpfCnpj(guardado, true) : guardado;
}

QString ConfereDocumento(const QString& texto)
{
    if (texto.size() == 14) {
        if (ValidaCNPJ(texto).isEmpty()) {
            Mensagem(QStringLiteral("Informe o CNPJ Correto."));
            return texto;
        }
    } else if (texto.size() != 11) {
        Mensagem(QStringLiteral("Número de Caracteres insuficiente para determinar se é CPF ou CNPJ."));
        return texto;
    } else if (!ValidaCPF(texto)) {
        Mensagem(QStringLiteral("Informe o CPF Correto."));
        return texto;
    }
    return FormataCpfCnpj(texto, true);
}

VinculoTabela VinculoProcesso(const DefinicaoProcesso& def, const ContextoOrgao& contexto)
{
    QList<CampoTabela> campos;
    for (int i = 0; i < def.colunasTabela.size(); ++i) {
        const int c = i + 1;
        if (c == ColDocumento && !def.documentoMascaradoNaTabela)
            campos.append(CampoTabela(c, def.colunasTabela[i], DocumentoSemMascara));
        else
            campos.append(CampoTabela(c, def.colunasTabela[i]));
    }
    return VinculoTabela(contexto, def.tabela, campos);
}

QString ConsultaProcessos(const DefinicaoProcesso& def)
{
    return QStringLiteral("SELECT %1 FROM %2 WHERE BimReferencia = ? ORDER BY %3")
        .arg(def.colunasTabela.join(QStringLiteral(", ")), def.tabela, def.chave);
}

const QStringList ColunasVeiculo = {
    QStringLiteral("IdVeiculo"),     QStringLiteral("idOrigem"),  QStringLiteral("bimReferencia"),
    QStringLiteral("situacao"),      QStringLiteral("processoOrigem"), QStringLiteral("idEspecie"),
    QStringLiteral("idTipo"),        QStringLiteral("idMarcaModelo"),  QStringLiteral("anoFabricacao"),
    QStringLiteral("placa"),         QStringLiteral("renavam"),   QStringLiteral("idCombustivel"),
    QStringLiteral("Tanque"),        QStringLiteral("idCategoria")};
const QList<int> ColunasGradeVeiculo = {1, 2, 3, 4, 5, 6, 8, 10, 12, 13, 14, 15, 17, 18};

}  // namespace frota
