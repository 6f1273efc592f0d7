#include "frmImpAnexo27Pessoal.h"

#include "ConversaoCampos.h"
#include "ValoresDaLinha.h"
#include "core/Conversoes.h"
#include "core/CpfCnpj.h"
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "core/Mensagens.h"
#include "platform/db/InstrucaoPreparada.h"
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
    perguntaSubstituicoes(cabecalho);
    // What the checks and writes look up, as the tables stand after the questions; the rows the
    // run writes are added as it writes them.
    const auto& banco = estado().BancoOrgao;
    for (ChavesDaExecucao* c : {&tiposCargo_, &pessoas_, &cargos_, &niveis_, &lotacoes_, &formasIngresso_, &formasAfastamento_})
        c->limpa();
    tiposCargo_.carrega(banco, QStringLiteral("SELECT codigo FROM tabAnexo27TipoCargo"));
    pessoas_.carrega(banco, QStringLiteral("SELECT cpf FROM tabAnexo27Pessoal"));
    cargos_.carrega(banco, QStringLiteral("SELECT codigo FROM tabAnexo27Cargo"));
    niveis_.carrega(banco, QStringLiteral("SELECT codigo FROM tabAnexo27NivelFuncional"));
    lotacoes_.carrega(banco, QStringLiteral("SELECT codigo FROM tabAnexo27Lotacao"));
    formasIngresso_.carrega(banco, QStringLiteral("SELECT codigo FROM tabAnexo27FormaIngresso"));
    formasAfastamento_.carrega(banco, QStringLiteral("SELECT codigo FROM tabAnexo27FormaAfastamento"));
    proximoMovimento_ = importacao::ProximaChave("tabAnexo27Movimento", "idAnexo27");
}

void frmImpAnexo27Pessoal::perguntaSubstituicoes(const QByteArray& cabecalho)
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
        if (!tiposCargo_.contem(tipoCargo(r)))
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
        if (pessoas_.contem(cpf))
            return recusa(QStringLiteral("CPF = %1 Já Cadastrado ").arg(cpf));
        if (branco("Nome")) return recusa(QStringLiteral("Nome da Pessoa em Branco "));
        return 0;
    }
    case 8: {
        const QString cpf = valor(r, "cpf");
        if (!ValidaCPF(cpf)) return recusa(QStringLiteral("CPF = %1 Inválido ").arg(cpf));
        if (!pessoas_.contem(cpf))
            return recusa(QStringLiteral("CPF = %1 Não Cadastrado em Pessoal").arg(cpf));
        if (branco("matricula")) return recusa(QStringLiteral("Matrícula em Branco"));
        if (branco("vinculo")) return recusa(QStringLiteral("Vínculo em Branco"));
        if (!importacao::EhData(r, QStringLiteral("dataAdmissao"))) return recusa(QStringLiteral("Data Inválida"));
        return 0;
    }
    default: return 0;
    }
}

void frmImpAnexo27Pessoal::grava(ExecucaoImportacao& e, const RegistroLido& r)
{
    const Valor bim = estado().BimReferencia;
    // Each kind of row by its own statement, kept for the run.
    const auto grava = [&e](const QString& sql, const QList<Valor>& valores) {
        plataforma::db::InstrucaoPreparada& st = e.instrucao(sql);
        int n = 0;
        for (const Valor& v : valores) st.vincula(++n, v);
        st.executa();
    };
    // The code when its table holds it (any bimester), else empty.
    const auto cadastrado = [&r](const char* campo, const ChavesDaExecucao& codigos) {
        const QString c = valor(r, campo);
        return codigos.contem(c) ? c : QString();
    };
    if (r.tipo() == u"2") {
        const QString codigo = valor(r, "codigo");
        grava(QStringLiteral("INSERT INTO tabAnexo27Cargo (bimreferencia, codigo, descricao, codTipoCargo) VALUES (?, ?, ?, ?)"),
              {bim, codigo, valor(r, "descricao"), tipoCargo(r)});
        cargos_.acrescenta(codigo);
    } else if (r.tipo() == u"3" || r.tipo() == u"4") {
        const bool lotacao = r.tipo() == u"3";
        const QString codigo = valor(r, "codigo");
        grava(QStringLiteral("INSERT INTO %1 (codigo, descricao, BimReferencia) VALUES (?, ?, ?)")
                  .arg(lotacao ? QStringLiteral("tabAnexo27Lotacao") : QStringLiteral("tabAnexo27NivelFuncional")),
              {codigo, valor(r, "descricao"), bim});
        (lotacao ? lotacoes_ : niveis_).acrescenta(codigo);
    } else if (r.tipo() == u"7") {
        const QString cpf = valor(r, "CPF");
        grava(QStringLiteral("INSERT INTO tabAnexo27Pessoal (BimReferencia, CPF, Nome, id, TituloEleitor, DataNascimento, "
                             "Sexo, CodGrauInstrucao) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
              {bim, cpf, valor(r, "Nome"), valor(r, "id"), valor(r, "TituloEleitor"), dataOpcional(r, "DataNascimento"),
               valor(r, "Sexo"), valor(r, "CodGrauInstrucao")});
        pessoas_.acrescenta(cpf);
    } else if (r.tipo() == u"8") {
        const QString situacao = r.texto(QStringLiteral("situacaoFuncional"));
        QList<Valor> valores{proximoMovimento_,
                             bim,
                             valor(r, "matricula"),
                             valor(r, "cpf"),
                             valor(r, "vinculo"),
                             importacao::DataOuNulo(r, QStringLiteral("dataAdmissao")),
                             dataOpcional(r, "dataAfastamento"),
                             cadastrado("CodCargo", cargos_),
                             cadastrado("CodNivelFuncional", niveis_),
                             cadastrado("CodLotacao", lotacoes_),
                             cadastrado("CodFormaIngresso", formasIngresso_),
                             cadastrado("CodFormaAfastamento", formasAfastamento_),
                             situacao == u"1" || situacao == u"2" || situacao == u"3" ? situacao : QString()};
        for (const char* c : {"vencimentoBase", "TotalOutrasVantagens", "INSS", "IRRF", "TotalOutrosDescontos"})
            valores << importacao::ValorOuZero(r, QString::fromLatin1(c));
        grava(QStringLiteral("INSERT INTO tabAnexo27Movimento (idAnexo27, bimReferencia, matricula, cpf, vinculo, "
                             "dataAdmissao, dataAfastamento, CodCargo, CodNivelFuncional, CodLotacao, CodFormaIngresso, "
                             "CodFormaAfastamento, situacaoFuncional, vencimentoBase, TotalOutrasVantagens, INSS, IRRF, "
                             "TotalOutrosDescontos) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              valores);
        ++proximoMovimento_;
    }
}

void frmImpAnexo27Pessoal::mostraFalha(const std::exception& ex) const
{
    MensagemErro(QStringLiteral("Erro ao tentar importar Registros.\r"
                                "Verifique o arquivo de importação e confira se os dados estão de acordo com o layout."),
                 ex);
}
