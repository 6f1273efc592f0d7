/*
 * Imports payroll data for the open bimester, checking each line against sets of keys held in
 * memory instead of querying the tables. inicia finds the field positions, asks which tables to
 * empty and then loads those sets. For each line CriticaLinha refuses or accepts, and grava
 * inserts the row and adds its new key to the set. Later lines therefore see earlier ones, which
 * makes the order of the file matter: a person has to come before the payroll rows that name the
 * CPF, unless the table already held it.
 */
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

// ExisteMovimento puts these names straight into its SQL, so they must stay fixed table names,
// each with a BimReferencia column.
const char* const Tabelas[] = {"tabAnexo27Movimento", "tabAnexo27Cargo", "tabAnexo27Pessoal", "tabAnexo27NivelFuncional",
                               "tabAnexo27Lotacao"};

// The fields each record's checks and writes read, in the order of the positions kept for it.
enum CampoRegistro { Codigo, Descricao, TipoCargo };
// Each value is an index into the list camposDoRegistro gives for type 7: TituloEleitor is 3, the
// fourth name there. DataNascimento keeps its place although grava reads the date through
// nascimento_; taking it out of one side alone would shift Sexo and GrauInstrucao.
enum CampoPessoa { Cpf, Nome, Id, TituloEleitor, DataNascimento, Sexo, GrauInstrucao };
// Indexes into the list for type 8. VencimentoBase (9) to OutrosDescontos (13) must stay together
// and in the order of the INSERT's last five columns, because grava reads and binds them as a
// range.
enum CampoFolha {
    CpfFolha, Matricula, Vinculo, Situacao, Cargo, Nivel, Lotacao, FormaIngresso, FormaAfastamento,
    VencimentoBase, OutrasVantagens, Inss, Irrf, OutrosDescontos
};
// The order of the names is a contract with the enums above, which the compiler can't check. Types
// 3 and 4 have two names, so TipoCargo (index 2) must not be read for them. Other types give an
// empty list.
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
    // Padding to two characters makes at(1) valid even for an empty field. "1 " becomes "01", an
    // empty field "00" and "12" stays "12"; " 1" has no blank in second place, so it is trimmed to
    // "1". A letter before the blank, as in "A ", stops the loop at once and also gives "00".
    const QString t = r.texto(campo).leftJustified(2, u' ');
    if (t.at(1) != u' ') return TrocaApostrofo(importacao::Apara(t));
    int n = 0;
    for (QChar c : t) {
        if (!c.isDigit()) break;
        n = n * 10 + c.digitValue();
    }
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The record's type as a number (0 when it is none), read as the text's own toInt reads it: the
// layout's types are single digits, looked at on every line.
int numeroDoTipo(const QString& tipo)
{
    if (tipo.size() == 1 && tipo.at(0) >= u'0' && tipo.at(0) <= u'9') return tipo.at(0).unicode() - u'0';
    return tipo.toInt();
}

}  // namespace

frmImpAnexo27Pessoal::frmImpAnexo27Pessoal(QWidget* pai)
    : JanelaDedicada({.nome = "frmImpAnexo27Pessoal", .layout = "importa27", .anexo = 27}, pai)
{
}

// An empty CodigoOrgao matches no file, not even one whose own code is empty. Only the file's code
// is put in capitals, so the one in estado() has to be in capitals already.
bool frmImpAnexo27Pessoal::orgaoConfere(const QString& codigo) const
{
    return !estado().CodigoOrgao.isEmpty() && codigo.toUpper() == estado().CodigoOrgao;
}

// Goes by the wording: a text that begins with "O Órgão" takes the base's path, the others are
// just shown. Rewording that message where it is made would change the path taken here.
void frmImpAnexo27Pessoal::recusaArquivo(const QString& texto)
{
    if (texto.startsWith(QStringLiteral("O Órgão")))
        JanelaDedicada::recusaArquivo(texto);
    else
        Mensagem(texto);
}

// Existe stands before the "||", so all five tables are queried even after a hit. A failure is
// shown and counts as no rows; the questions then depend on the file's header alone.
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
        // Stops the run here if the layout lacks one of these records. The lambda below relies on
        // it: it uses the records of types 7 and 8 without testing the pointer again.
        if (!registro) throw std::logic_error("leiaute de pessoal sem um dos seus registros");
        posicoes_[size_t(tipo)] = PosicoesDosCampos(*registro, camposDoRegistro(tipo));
    }
    const auto posicao = [&](int tipo, const char* campo) {
        return e.parametros().layout->registro(QString::number(tipo))->indice(QString::fromLatin1(campo));
    };
    nascimento_ = posicao(7, "DataNascimento");
    admissao_ = posicao(8, "dataAdmissao");
    afastamento_ = posicao(8, "dataAfastamento");
    if (nascimento_ < 0 || admissao_ < 0 || afastamento_ < 0) throw std::logic_error("leiaute de pessoal sem uma das suas datas");
    bimestre_ = estado().BimReferencia.toUtf8();
    // The pointers belong to statements of the run that made them, so they are cleared before
    // grava asks this run for its own.
    instrucoes_ = {};
    perguntaSubstituicoes(cabecalho);
    // What the checks and writes look up, as the tables stand after the questions; the rows the
    // run writes are added as it writes them.
    const auto& banco = estado().BancoOrgao;
    // Loading has to follow the questions. If the persons were read first and their rows then
    // deleted, CriticaLinha would refuse those CPFs as already registered. The sets are emptied
    // because the window may run more than one import.
    for (ChavesDaExecucao* c : {&tiposCargo_, &pessoas_, &cargos_, &niveis_, &lotacoes_, &formasIngresso_, &formasAfastamento_})
        c->limpa();
    tiposCargo_.carrega(banco, QStringLiteral("SELECT codigo FROM tabAnexo27TipoCargo"));
    pessoas_.carrega(banco, QStringLiteral("SELECT cpf FROM tabAnexo27Pessoal"));
    cargos_.carrega(banco, QStringLiteral("SELECT codigo FROM tabAnexo27Cargo"));
    niveis_.carrega(banco, QStringLiteral("SELECT codigo FROM tabAnexo27NivelFuncional"));
    lotacoes_.carrega(banco, QStringLiteral("SELECT codigo FROM tabAnexo27Lotacao"));
    formasIngresso_.carrega(banco, QStringLiteral("SELECT codigo FROM tabAnexo27FormaIngresso"));
    formasAfastamento_.carrega(banco, QStringLiteral("SELECT codigo FROM tabAnexo27FormaAfastamento"));
    // Read after the questions too, then counted up in memory by grava, one per payroll row, with
    // no query per line.
    proximoMovimento_ = importacao::ProximaChave("tabAnexo27Movimento", "idAnexo27");
}

void frmImpAnexo27Pessoal::perguntaSubstituicoes(const QByteArray& cabecalho)
{
    // The 18th byte of the header, tested after the size so that a short header is not read past
    // its end. With 'R' there, the questions are asked even when the bimester has no rows.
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
    // Each answer acts at once: a "yes" empties its table before the next question appears, and a
    // later "no" does not bring those rows back.
    for (const auto& p : perguntas)
        if (plataforma::servicos().dialogos().pergunta(QString::fromUtf8(p.texto), TituloPrograma(), plataforma::Icone::Nenhum))
            ExecucaoImportacao::excluiBimestre({QString::fromLatin1(p.tabela)});
}

// Returning the type as the refusal code works because every refusal sits under a type from 2 to
// 8, never 0. Types without a case, such as 1 or 5, are accepted here and then skipped by grava.
int frmImpAnexo27Pessoal::CriticaLinha(ExecucaoImportacao& e, const RegistroLido& r)
{
    const int tipo = numeroDoTipo(r.tipo());
    const auto recusa = [&](const QString& texto) {
        e.registraLinha(rotuloLog(), texto + QStringLiteral(":  Linha ") + QString::number(e.numeroLinha()));
        return tipo;
    };
    // Keeps the index within posicoes_, which has places 0 to 8: a type read as 12 or as -1 is
    // accepted with no checks, and grava drops it by the same test.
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
        // Must run before ValidaCPF, since it is what fills cpf_; until then cpf_ still holds the
        // CPF of an earlier line.
        const QByteArrayView cpf = cpfDaLinha(r, p[Cpf]);
        if (!ValidaCPF(cpf_)) return recusa(QStringLiteral("CPF = %1 Inválido ").arg(cpf_));
        // As always: a person is refused when any bimester holds the CPF.
        if (pessoas_.contemUtf8(cpf))
            return recusa(QStringLiteral("CPF = %1 Já Cadastrado ").arg(cpf_));
        if (branco(Nome)) return recusa(QStringLiteral("Nome da Pessoa em Branco "));
        return 0;
    }
    case 8: {
        const QByteArrayView cpf = cpfDaLinha(r, p[CpfFolha]);
        if (!ValidaCPF(cpf_)) return recusa(QStringLiteral("CPF = %1 Inválido ").arg(cpf_));
        // pessoas_ also holds the persons this run has written, so a payroll row passes when its
        // person came earlier in the file. If that person's line was refused for a blank name, for
        // example, the payroll row is refused as well.
        if (!pessoas_.contemUtf8(cpf))
            return recusa(QStringLiteral("CPF = %1 Não Cadastrado em Pessoal").arg(cpf_));
        if (branco(Matricula)) return recusa(QStringLiteral("Matrícula em Branco"));
        if (branco(Vinculo)) return recusa(QStringLiteral("Vínculo em Branco"));
        if (!importacao::EhData(r, admissao_)) return recusa(QStringLiteral("Data Inválida"));
        return 0;
    }
    default: return 0;
    }
}

void frmImpAnexo27Pessoal::grava(ExecucaoImportacao& e, const RegistroLido& r)
{
    const int tipo = numeroDoTipo(r.tipo());
    // The empty list stands for a type this import doesn't write; leaving here also keeps the
    // p[...] below from indexing an empty list.
    if (tipo < 0 || size_t(tipo) >= posicoes_.size() || posicoes_[size_t(tipo)].isEmpty()) return;
    const QList<int>& p = posicoes_[size_t(tipo)];
    const Valor bim = estado().BimReferencia;
    // Each kind of row by its own statement, kept for the run; the values bound one by one, every
    // "?" of it on every line, so nothing bound is cleared between lines.
    const auto instrucao = [&e, this](int qual, const QString& sql) -> plataforma::db::InstrucaoPreparada& {
        // One place per record type, filled at its first line. The SQL passed on later lines is
        // ignored, so a type must always come with the same text; types 3 and 4 use different
        // tables and so have separate places.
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
        st.executaMantendoValores();
        // Added after the insert has run, so that payroll rows further on can name this post;
        // cadastrado finds it without a query.
        cargos_.acrescenta(codigo);
    } else if (tipo == 3 || tipo == 4) {
        const bool lotacao = tipo == 3;
        const QString codigo = valor(r, p[Codigo]);
        auto& st = instrucao(tipo, QStringLiteral("INSERT INTO %1 (codigo, descricao, BimReferencia) VALUES (?, ?, ?)")
                                       .arg(lotacao ? QStringLiteral("tabAnexo27Lotacao") : QStringLiteral("tabAnexo27NivelFuncional")));
        st.vincula(1, codigo);
        st.vincula(2, valor(r, p[Descricao]));
        st.vincula(3, bim);
        st.executaMantendoValores();
        (lotacao ? lotacoes_ : niveis_).acrescenta(codigo);
    } else if (tipo == 7) {
        auto& st = instrucao(7, QStringLiteral("INSERT INTO tabAnexo27Pessoal (BimReferencia, CPF, Nome, id, TituloEleitor, "
                                               "DataNascimento, Sexo, CodGrauInstrucao) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        // The date first: a failure logs before anything is bound.
        const Valor nascimento = importacao::DataSeHouver(r, nascimento_);
        // The view is used again after the insert, to add the CPF to pessoas_. That works because
        // texto gives each field its own buffer: reading the name or the other fields does not
        // overwrite it.
        const QByteArrayView cpf = texto(r, p[Cpf]);
        st.vinculaUtf8(1, bimestre_);
        st.vinculaUtf8(2, cpf);
        st.vinculaUtf8(3, texto(r, p[Nome]));
        st.vinculaUtf8(4, texto(r, p[Id]));
        st.vinculaUtf8(5, texto(r, p[TituloEleitor]));
        importacao::VinculaData(st, 6, nascimento, datas_[0]);
        st.vinculaUtf8(7, texto(r, p[Sexo]));
        st.vinculaUtf8(8, texto(r, p[GrauInstrucao]));
        st.executaMantendoValores();
        pessoas_.acrescentaUtf8(cpf);
    } else if (tipo == 8) {
        // The code when its table holds it (any bimester), else empty.
        const auto cadastrado = [&](int campo, const ChavesDaExecucao& codigos) {
            // An unknown code does not refuse the line: the row is written with that column empty.
            // A post whose record comes after the payroll row is therefore not found, unless the
            // table already held its code.
            const QByteArrayView c = texto(r, p[campo]);
            return codigos.contemUtf8(c) ? c : QByteArrayView();
        };
        const QByteArrayView situacao = r.bytes(p[Situacao]);
        // Every amount and date is read before anything is bound: one that fails fails the line.
        const Valor admissao = importacao::DataOuNulo(r, admissao_);
        const Valor afastamento = importacao::DataSeHouver(r, afastamento_);
        // Five places: 13 - 9 + 1, from VencimentoBase to OutrosDescontos. The size follows the
        // enum, but a sixth amount would also need its column and "?" in the INSERT.
        Moeda valores[OutrosDescontos - VencimentoBase + 1];
        for (int c = VencimentoBase; c <= OutrosDescontos; ++c) valores[c - VencimentoBase] = importacao::ValorOuZero(r, p[c]);
        auto& st = instrucao(8, QStringLiteral("INSERT INTO tabAnexo27Movimento (idAnexo27, bimReferencia, matricula, cpf, vinculo, "
                                               "dataAdmissao, dataAfastamento, CodCargo, CodNivelFuncional, CodLotacao, "
                                               "CodFormaIngresso, CodFormaAfastamento, situacaoFuncional, vencimentoBase, "
                                               "TotalOutrasVantagens, INSS, IRRF, TotalOutrosDescontos) "
                                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // Counts the places as they are bound, so the calls below must follow the INSERT's column
        // order exactly: 13 values and then the five amounts, 18 in all. Swapping two lines would
        // store values in each other's columns without an error.
        int n = 0;
        st.vincula(++n, proximoMovimento_);
        st.vinculaUtf8(++n, bimestre_);
        st.vinculaUtf8(++n, texto(r, p[Matricula]));
        st.vinculaUtf8(++n, texto(r, p[CpfFolha]));
        st.vinculaUtf8(++n, texto(r, p[Vinculo]));
        importacao::VinculaData(st, ++n, admissao, datas_[0]);
        // Takes the second buffer, as the admission date bound just before it in the same row uses
        // the first.
        importacao::VinculaData(st, ++n, afastamento, datas_[1]);
        st.vinculaUtf8(++n, cadastrado(Cargo, cargos_));
        st.vinculaUtf8(++n, cadastrado(Nivel, niveis_));
        st.vinculaUtf8(++n, cadastrado(Lotacao, lotacoes_));
        st.vinculaUtf8(++n, cadastrado(FormaIngresso, formasIngresso_));
        st.vinculaUtf8(++n, cadastrado(FormaAfastamento, formasAfastamento_));
        // Any other value, such as "4", is stored as empty and does not refuse the line.
        st.vinculaUtf8(++n, situacao == "1" || situacao == "2" || situacao == "3" ? situacao : QByteArrayView());
        for (const Moeda& m : valores) st.vinculaMoeda(++n, m);
        st.executaMantendoValores();
        ++proximoMovimento_;
    }
}

QByteArrayView frmImpAnexo27Pessoal::texto(const RegistroLido& r, int campo)
{
    // utf8_ has 16 places: at() throws for a text field at position 16 or beyond instead of
    // writing past the array. A longer record in the layout needs a larger array.
    return importacao::SemApostrofoUtf8(r, campo, utf8_.at(size_t(campo)));
}

// Gives the CPF in two forms: the returned UTF-8 for the lookups in pessoas_, and cpf_ for
// ValidaCPF and the messages. Each call replaces cpf_, so it holds one line's CPF at a time.
QByteArrayView frmImpAnexo27Pessoal::cpfDaLinha(const RegistroLido& r, int campo)
{
    const QByteArrayView cpf = texto(r, campo);
    // Mostly eleven digits: copied into the text of the line before, with nothing allocated.
    bool ascii = true;
    // Below 0x80 a UTF-8 byte and its UTF-16 unit have the same value, so the bytes can be copied
    // one by one. A single byte above that sends the whole text through fromUtf8, as one character
    // may then take several bytes. An empty field counts as ASCII and leaves cpf_ empty.
    for (const char c : cpf) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) {
        cpf_.resize(cpf.size());
        for (qsizetype i = 0; i < cpf.size(); ++i) cpf_[i] = QChar(char16_t(cpf[i]));
    } else {
        cpf_ = QString::fromUtf8(cpf);
    }
    return cpf;
}

importacao::Importador::CaixaDeFalha frmImpAnexo27Pessoal::caixaDeFalha() const
{
    return {QStringLiteral("Erro ao tentar importar Registros.\r"
                           "Verifique o arquivo de importação e confira se os dados estão de acordo com o layout."),
            QStringLiteral("Mensagem do Sistema")};
}
