#include "frmImpAnexo27Pessoal.h"

#include "ConversaoCampos.h"
#include "ValoresDaLinha.h"
#include "core/Conversoes.h"
#include "core/CpfCnpj.h"
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "core/Mensagens.h"
#include "platform/servicos/Servicos.h"

using namespace importacao;
using plataforma::db::Valor;

namespace {

const char* const Tabelas[] = {"tabAnexo27Movimento", "tabAnexo27Cargo", "tabAnexo27Pessoal", "tabAnexo27NivelFuncional",
                               "tabAnexo27Lotacao"};

// A field trimmed, its apostrophes made "´" (the lookups and the writes alike).
QString valor(const RegistroLido& r, const char* campo) { return TrocaApostrofo(r.aparado(QString::fromLatin1(campo))); }

// The post type as the file gives it: a digit followed by a blank is that digit after a zero,
// two blanks are "00", anything else is taken trimmed.
QString tipoCargo(const RegistroLido& r)
{
    const QString t = r.texto(QStringLiteral("codTipoCargo")).leftJustified(2, u' ');
    if (t.at(1) != u' ') return TrocaApostrofo(importacao::Apara(t));
    int n = 0;
    for (QChar c : t) {
        if (!c.isDigit()) break;
        n = n * 10 + c.digitValue();
    }
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// A date dd/mm/yyyy, null when the field holds none.
Valor dataOpcional(const RegistroLido& r, const char* campo) { return importacao::DataSeHouver(r, QString::fromLatin1(campo)); }

// The code when its table holds it (any bimester), else empty.
QString codigoCadastrado(const RegistroLido& r, const char* campo, const char* tabela)
{
    const QString c = valor(r, campo);
    return Existe(QStringLiteral("SELECT 1 FROM %1 WHERE codigo = ? LIMIT 1").arg(QLatin1String(tabela)), {c}) ? c : QString();
}

}  // namespace

frmImpAnexo27Pessoal::frmImpAnexo27Pessoal(QWidget* pai)
    : JanelaDedicada({.nome = "frmImpAnexo27Pessoal", .layout = "importa27", .anexo = 27}, pai)
{
}

bool frmImpAnexo27Pessoal::orgaoConfere(const QString& codigo) const
{
    return !estado().CodigoOrgao.isEmpty() && codigo.toUpper() == estado().CodigoOrgao;
}

void frmImpAnexo27Pessoal::recusaArquivo(const QString& texto)
{
    if (texto.startsWith(QStringLiteral("O Órgão")))
        JanelaDedicada::recusaArquivo(texto);
    else
        Mensagem(texto);
}

bool frmImpAnexo27Pessoal::ExisteMovimento() const
{
    try {
        bool existe = false;
        for (const char* t : Tabelas)
            existe = Existe(QStringLiteral("SELECT 1 FROM %1 WHERE BimReferencia = ? LIMIT 1").arg(QLatin1String(t)),
                            {estado().BimReferencia}) || existe;
        return existe;
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao verificar exitência de Movimento."), ex);
        return false;
    }
}

void frmImpAnexo27Pessoal::inicia(ExecucaoImportacao&, const QByteArray& cabecalho)
{
    const bool pedido = cabecalho.size() >= 18 && cabecalho.at(17) == 'R';
    if (!ExisteMovimento() && !pedido) return;
    const struct {
        const char* texto;
        const char* tabela;
    } perguntas[] = {
        {"Já existem dados desse movimento gravados no Banco de Dados .\rDeseja substituir todos os registros da Folha Bimestre?",
         "tabAnexo27Movimento"},
        {"Deseja substituir todos os registros Bimestral do Cad. de Pessoal ?", "tabAnexo27Pessoal"},
        {"Deseja substituir todos os Cargos do Bimestre ?", "tabAnexo27Cargo"},
        {"Deseja substituir todos as Lotações do Bimestre ?", "tabAnexo27Lotacao"},
        {"Deseja substituir todos os Níveis Funcionais do Bimestre ?", "tabAnexo27NivelFuncional"},
    };
    for (const auto& p : perguntas)
        if (plataforma::servicos().dialogos().pergunta(QString::fromUtf8(p.texto), TituloPrograma(), plataforma::Icone::Nenhum))
            ExecucaoImportacao::excluiBimestre({QString::fromLatin1(p.tabela)});
}

int frmImpAnexo27Pessoal::CriticaLinha(ExecucaoImportacao& e, const RegistroLido& r)
{
    const QString linha = QString::number(e.numeroLinha());
    const int tipo = r.tipo().toInt();
    const auto recusa = [&](const QString& texto) {
        e.registraLinha(rotuloLog(), texto + QStringLiteral(":  Linha ") + linha);
        return tipo;
    };
    const auto branco = [&](const char* c) { return r.branco(QString::fromLatin1(c)); };
    switch (tipo) {
    case 2:
        if (branco("codigo")) return recusa(QStringLiteral("Código do Cargo em Branco "));
        if (branco("descricao")) return recusa(QStringLiteral("Descrição do Cargo em Branco "));
        if (!Existe(QStringLiteral("SELECT 1 FROM tabAnexo27TipoCargo WHERE codigo = ? LIMIT 1"), {tipoCargo(r)}))
            return recusa(QStringLiteral("Código do Tipo Cargo Inválido "));
        return 0;
    case 3:
        if (branco("codigo")) return recusa(QStringLiteral("Código da Lotação em Branco "));
        if (branco("descricao")) return recusa(QStringLiteral("Descrição da Lotação em Branco "));
        return 0;
    case 4:
        if (branco("codigo")) return recusa(QStringLiteral("Código do Nível Funcional em Branco "));
        if (branco("descricao")) return recusa(QStringLiteral("Descrição do Nível Funcional em Branco "));
        return 0;
    case 7: {
        const QString cpf = valor(r, "CPF");
        if (!ValidaCPF(cpf)) return recusa(QStringLiteral("CPF = %1 Inválido ").arg(cpf));
        // As always: a person is refused when any bimester holds the CPF.
        if (Existe(QStringLiteral("SELECT 1 FROM tabAnexo27Pessoal WHERE cpf = ? LIMIT 1"), {cpf}))
            return recusa(QStringLiteral("CPF = %1 Já Cadastrado ").arg(cpf));
        if (branco("Nome")) return recusa(QStringLiteral("Nome da Pessoa em Branco "));
        return 0;
    }
    case 8: {
        const QString cpf = valor(r, "cpf");
        if (!ValidaCPF(cpf)) return recusa(QStringLiteral("CPF = %1 Inválido ").arg(cpf));
        if (!Existe(QStringLiteral("SELECT 1 FROM tabAnexo27Pessoal WHERE cpf = ? LIMIT 1"), {cpf}))
            return recusa(QStringLiteral("CPF = %1 Não Cadastrado em Pessoal").arg(cpf));
        if (branco("matricula")) return recusa(QStringLiteral("Matrícula em Branco"));
        if (branco("vinculo")) return recusa(QStringLiteral("Vínculo em Branco"));
        if (!importacao::EhData(r, QStringLiteral("dataAdmissao"))) return recusa(QStringLiteral("Data Inválida"));
        return 0;
    }
    default: return 0;
    }
}

void frmImpAnexo27Pessoal::grava(ExecucaoImportacao&, const RegistroLido& r)
{
    const auto& banco = estado().BancoOrgao;
    const Valor bim = estado().BimReferencia;
    if (r.tipo() == u"2") {
        banco.executa(QStringLiteral("INSERT INTO tabAnexo27Cargo (bimreferencia, codigo, descricao, codTipoCargo) VALUES (?, ?, ?, ?)"),
                      {bim, valor(r, "codigo"), valor(r, "descricao"), tipoCargo(r)});
    } else if (r.tipo() == u"3" || r.tipo() == u"4") {
        banco.executa(QStringLiteral("INSERT INTO %1 (codigo, descricao, BimReferencia) VALUES (?, ?, ?)")
                          .arg(r.tipo() == u"3" ? QStringLiteral("tabAnexo27Lotacao") : QStringLiteral("tabAnexo27NivelFuncional")),
                      {valor(r, "codigo"), valor(r, "descricao"), bim});
    } else if (r.tipo() == u"7") {
        banco.executa(QStringLiteral("INSERT INTO tabAnexo27Pessoal (BimReferencia, CPF, Nome, id, TituloEleitor, DataNascimento, "
                                     "Sexo, CodGrauInstrucao) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                      {bim, valor(r, "CPF"), valor(r, "Nome"), valor(r, "id"), valor(r, "TituloEleitor"),
                       dataOpcional(r, "DataNascimento"), valor(r, "Sexo"), valor(r, "CodGrauInstrucao")});
    } else if (r.tipo() == u"8") {
        const QString situacao = r.texto(QStringLiteral("situacaoFuncional"));
        QList<Valor> valores{importacao::ProximaChave("tabAnexo27Movimento", "idAnexo27"),
                             bim,
                             valor(r, "matricula"),
                             valor(r, "cpf"),
                             valor(r, "vinculo"),
                             importacao::DataOuNulo(r, QStringLiteral("dataAdmissao")),
                             dataOpcional(r, "dataAfastamento"),
                             codigoCadastrado(r, "CodCargo", "tabAnexo27Cargo"),
                             codigoCadastrado(r, "CodNivelFuncional", "tabAnexo27NivelFuncional"),
                             codigoCadastrado(r, "CodLotacao", "tabAnexo27Lotacao"),
                             codigoCadastrado(r, "CodFormaIngresso", "tabAnexo27FormaIngresso"),
                             codigoCadastrado(r, "CodFormaAfastamento", "tabAnexo27FormaAfastamento"),
                             situacao == u"1" || situacao == u"2" || situacao == u"3" ? situacao : QString()};
        for (const char* c : {"vencimentoBase", "TotalOutrasVantagens", "INSS", "IRRF", "TotalOutrosDescontos"})
            valores << importacao::ValorOuZero(r, QString::fromLatin1(c));
        banco.executa(QStringLiteral("INSERT INTO tabAnexo27Movimento (idAnexo27, bimReferencia, matricula, cpf, vinculo, "
                                     "dataAdmissao, dataAfastamento, CodCargo, CodNivelFuncional, CodLotacao, CodFormaIngresso, "
                                     "CodFormaAfastamento, situacaoFuncional, vencimentoBase, TotalOutrasVantagens, INSS, IRRF, "
                                     "TotalOutrosDescontos) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      valores);
    }
}

importacao::Importador::CaixaDeFalha frmImpAnexo27Pessoal::caixaDeFalha() const
{
    return {QStringLiteral("Erro ao tentar importar Registros.\r"
                           "Verifique o arquivo de importação e confira se os dados estão de acordo com o layout."),
            QStringLiteral("Mensagem do Sistema")};
}
