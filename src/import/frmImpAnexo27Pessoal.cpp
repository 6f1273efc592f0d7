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

#include <stdexcept>

using namespace importacao;
using plataforma::db::Valor;

namespace {

const char* const Tabelas[] = {"tabAnexo27Movimento", "tabAnexo27Cargo", "tabAnexo27Pessoal", "tabAnexo27NivelFuncional",
                               "tabAnexo27Lotacao"};

// The fields each record's checks and writes read, in the order of the positions kept for it.
enum CampoRegistro { Codigo, Descricao, TipoCargo };
enum CampoPessoa { Cpf, Nome, Id, TituloEleitor, DataNascimento, Sexo, GrauInstrucao };
enum CampoFolha {
    CpfFolha, Matricula, Vinculo, Situacao, Cargo, Nivel, Lotacao, FormaIngresso, FormaAfastamento,
    VencimentoBase, OutrasVantagens, Inss, Irrf, OutrosDescontos
};
QStringList camposDoRegistro(int tipo)
{
    switch (tipo) {
    case 2: return {"codigo", "descricao", "codTipoCargo"};
    case 3:
    case 4: return {"codigo", "descricao"};
    case 7: return {"CPF", "Nome", "id", "TituloEleitor", "DataNascimento", "Sexo", "CodGrauInstrucao"};
    case 8:
        return {"cpf",      "matricula",      "vinculo",        "situacaoFuncional", "CodCargo",
                "CodNivelFuncional", "CodLotacao", "CodFormaIngresso", "CodFormaAfastamento", "vencimentoBase",
                "TotalOutrasVantagens", "INSS", "IRRF", "TotalOutrosDescontos"};
    default: return {};
    }
}

// A field trimmed, its apostrophes made "´" (the lookups and the writes alike).
QString valor(const RegistroLido& r, int campo) { return TrocaApostrofo(r.aparado(campo)); }

// The post type as the file gives it: a digit followed by a blank is that digit after a zero,
// two blanks are "00", anything else is taken trimmed.
QString tipoCargo(const RegistroLido& r, int campo)
{
    const QString t = r.texto(campo).leftJustified(2, u' ');
    if (t.at(1) != u' ') return TrocaApostrofo(importacao::Apara(t));
    int n = 0;
    for (QChar c : t) {
        if (!c.isDigit()) break;
        n = n * 10 + c.digitValue();
    }
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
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

void frmImpAnexo27Pessoal::inicia(ExecucaoImportacao& e, const QByteArray& cabecalho)
{
    // Where each record's fields are, found once for the run.
    for (int tipo : {2, 3, 4, 7, 8}) {
        const RegistroLayout* registro = e.parametros().layout->registro(QString::number(tipo));
        if (!registro) throw std::logic_error("leiaute de pessoal sem um dos seus registros");
        posicoes_[size_t(tipo)] = PosicoesDosCampos(*registro, camposDoRegistro(tipo));
    }
    instrucoes_ = {};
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
    const int tipo = r.tipo().toInt();
    const auto recusa = [&](const QString& texto) {
        e.registraLinha(rotuloLog(), texto + QStringLiteral(":  Linha ") + QString::number(e.numeroLinha()));
        return tipo;
    };
    if (tipo < 0 || size_t(tipo) >= posicoes_.size()) return 0;
    const QList<int>& p = posicoes_[size_t(tipo)];
    const auto branco = [&](int c) { return r.branco(p[c]); };
    switch (tipo) {
    case 2:
        if (branco(Codigo)) return recusa(QStringLiteral("Código do Cargo em Branco "));
        if (branco(Descricao)) return recusa(QStringLiteral("Descrição do Cargo em Branco "));
        if (!tiposCargo_.contem(tipoCargo(r, p[TipoCargo])))
            return recusa(QStringLiteral("Código do Tipo Cargo Inválido "));
        return 0;
    case 3:
        if (branco(Codigo)) return recusa(QStringLiteral("Código da Lotação em Branco "));
        if (branco(Descricao)) return recusa(QStringLiteral("Descrição da Lotação em Branco "));
        return 0;
    case 4:
        if (branco(Codigo)) return recusa(QStringLiteral("Código do Nível Funcional em Branco "));
        if (branco(Descricao)) return recusa(QStringLiteral("Descrição do Nível Funcional em Branco "));
        return 0;
    case 7: {
        const QString cpf = valor(r, p[Cpf]);
        if (!ValidaCPF(cpf)) return recusa(QStringLiteral("CPF = %1 Inválido ").arg(cpf));
        // As always: a person is refused when any bimester holds the CPF.
        if (pessoas_.contem(cpf))
            return recusa(QStringLiteral("CPF = %1 Já Cadastrado ").arg(cpf));
        if (branco(Nome)) return recusa(QStringLiteral("Nome da Pessoa em Branco "));
        return 0;
    }
    case 8: {
        const QString cpf = valor(r, p[CpfFolha]);
        if (!ValidaCPF(cpf)) return recusa(QStringLiteral("CPF = %1 Inválido ").arg(cpf));
        if (!pessoas_.contem(cpf))
            return recusa(QStringLiteral("CPF = %1 Não Cadastrado em Pessoal").arg(cpf));
        if (branco(Matricula)) return recusa(QStringLiteral("Matrícula em Branco"));
        if (branco(Vinculo)) return recusa(QStringLiteral("Vínculo em Branco"));
        if (!importacao::EhData(r, QStringLiteral("dataAdmissao"))) return recusa(QStringLiteral("Data Inválida"));
        return 0;
    }
    default: return 0;
    }
}

void frmImpAnexo27Pessoal::grava(ExecucaoImportacao& e, const RegistroLido& r)
{
    const int tipo = r.tipo().toInt();
    if (tipo < 0 || size_t(tipo) >= posicoes_.size() || posicoes_[size_t(tipo)].isEmpty()) return;
    const QList<int>& p = posicoes_[size_t(tipo)];
    const Valor bim = estado().BimReferencia;
    // Each kind of row by its own statement, kept for the run; the values bound one by one.
    const auto instrucao = [&e, this](int qual, const QString& sql) -> plataforma::db::InstrucaoPreparada& {
        plataforma::db::InstrucaoPreparada*& st = instrucoes_[size_t(qual)];
        if (!st) st = &e.instrucao(sql);
        return *st;
    };
    if (tipo == 2) {
        const QString codigo = valor(r, p[Codigo]);
        auto& st = instrucao(2, QStringLiteral("INSERT INTO tabAnexo27Cargo (bimreferencia, codigo, descricao, codTipoCargo) "
                                               "VALUES (?, ?, ?, ?)"));
        st.vincula(1, bim);
        st.vincula(2, codigo);
        st.vincula(3, valor(r, p[Descricao]));
        st.vincula(4, tipoCargo(r, p[TipoCargo]));
        st.executa();
        cargos_.acrescenta(codigo);
    } else if (tipo == 3 || tipo == 4) {
        const bool lotacao = tipo == 3;
        const QString codigo = valor(r, p[Codigo]);
        auto& st = instrucao(tipo, QStringLiteral("INSERT INTO %1 (codigo, descricao, BimReferencia) VALUES (?, ?, ?)")
                                       .arg(lotacao ? QStringLiteral("tabAnexo27Lotacao") : QStringLiteral("tabAnexo27NivelFuncional")));
        st.vincula(1, codigo);
        st.vincula(2, valor(r, p[Descricao]));
        st.vincula(3, bim);
        st.executa();
        (lotacao ? lotacoes_ : niveis_).acrescenta(codigo);
    } else if (tipo == 7) {
        const QString cpf = valor(r, p[Cpf]);
        auto& st = instrucao(7, QStringLiteral("INSERT INTO tabAnexo27Pessoal (BimReferencia, CPF, Nome, id, TituloEleitor, "
                                               "DataNascimento, Sexo, CodGrauInstrucao) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        st.vincula(1, bim);
        st.vincula(2, cpf);
        st.vincula(3, valor(r, p[Nome]));
        st.vincula(4, valor(r, p[Id]));
        st.vincula(5, valor(r, p[TituloEleitor]));
        st.vincula(6, importacao::DataSeHouver(r, QStringLiteral("DataNascimento")));
        st.vincula(7, valor(r, p[Sexo]));
        st.vincula(8, valor(r, p[GrauInstrucao]));
        st.executa();
        pessoas_.acrescenta(cpf);
    } else if (tipo == 8) {
        // The code when its table holds it (any bimester), else empty.
        const auto cadastrado = [&](int campo, const ChavesDaExecucao& codigos) {
            const QString c = valor(r, p[campo]);
            return codigos.contem(c) ? c : QString();
        };
        const QString& situacao = r.texto(p[Situacao]);
        // Every amount and date is read before anything is bound: one that fails fails the line.
        const Valor admissao = importacao::DataOuNulo(r, QStringLiteral("dataAdmissao"));
        const Valor afastamento = importacao::DataSeHouver(r, QStringLiteral("dataAfastamento"));
        Moeda valores[OutrosDescontos - VencimentoBase + 1];
        for (int c = VencimentoBase; c <= OutrosDescontos; ++c) valores[c - VencimentoBase] = importacao::ValorOuZero(r, p[c]);
        auto& st = instrucao(8, QStringLiteral("INSERT INTO tabAnexo27Movimento (idAnexo27, bimReferencia, matricula, cpf, vinculo, "
                                               "dataAdmissao, dataAfastamento, CodCargo, CodNivelFuncional, CodLotacao, "
                                               "CodFormaIngresso, CodFormaAfastamento, situacaoFuncional, vencimentoBase, "
                                               "TotalOutrasVantagens, INSS, IRRF, TotalOutrosDescontos) "
                                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        int n = 0;
        st.vincula(++n, proximoMovimento_);
        st.vincula(++n, bim);
        st.vincula(++n, valor(r, p[Matricula]));
        st.vincula(++n, valor(r, p[CpfFolha]));
        st.vincula(++n, valor(r, p[Vinculo]));
        st.vincula(++n, admissao);
        st.vincula(++n, afastamento);
        st.vincula(++n, cadastrado(Cargo, cargos_));
        st.vincula(++n, cadastrado(Nivel, niveis_));
        st.vincula(++n, cadastrado(Lotacao, lotacoes_));
        st.vincula(++n, cadastrado(FormaIngresso, formasIngresso_));
        st.vincula(++n, cadastrado(FormaAfastamento, formasAfastamento_));
        st.vincula(++n, situacao == u"1" || situacao == u"2" || situacao == u"3" ? situacao : QString());
        for (const Moeda& m : valores) st.vincula(++n, m);
        st.executa();
        ++proximoMovimento_;
    }
}

importacao::Importador::CaixaDeFalha frmImpAnexo27Pessoal::caixaDeFalha() const
{
    return {QStringLiteral("Erro ao tentar importar Registros.\r"
                           "Verifique o arquivo de importação e confira se os dados estão de acordo com o layout."),
            QStringLiteral("Mensagem do Sistema")};
}
