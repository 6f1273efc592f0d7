#include "frmImpAnexo23.h"

#include "ConversaoCampos.h"
#include "ValoresDaLinha.h"
#include "core/Conversoes.h"
#include "core/EstadoTrabalho.h"
#include "platform/db/InstrucaoPreparada.h"

#include <array>
#include <stdexcept>
#include <string>

#include <QStringList>

using namespace importacao;
using plataforma::db::Valor;

namespace {

// How each field reaches its column.
enum class Forma {
    Texto,      // trimmed, apostrophes made "´"
    Id,         // a whole number (a blank or other text fails the run)
    Centesimos, // hundredths of the file, as money (blank: 0)
    CentesimosTexto, // hundredths, written as the number's text (a text column)
    Inteiro,    // the number the field holds, unscaled, as money (blank: none)
    Data,       // dd/mm/yyyy (blank: none)
};

// `nome`: a name of the table below (a string literal), found once per layout.
Valor converte(const RegistroLido& r, const char* nome, Forma f)
{
    switch (f) {
    case Forma::Texto: return TrocaApostrofo(r.texto(nome));
    case Forma::Id: {
        const auto n = importacao::LeInteiro(r.texto(nome));
        if (!n) throw importacao::CampoInvalido(QString::fromLatin1(nome), r.texto(nome), QStringLiteral("não é um código numérico"));
        return *n;
    }
    case Forma::Centesimos: return importacao::ValorOuZero(r, nome);
    case Forma::CentesimosTexto: return Valor(importacao::ValorOuZero(r, nome)).paraTexto();
    case Forma::Inteiro: {
        if (r.branco(nome)) return {};
        const auto m = importacao::LeNumeroTexto(r.texto(nome));
        if (!m) throw importacao::CampoInvalido(QString::fromLatin1(nome), r.texto(nome), QStringLiteral("não é um número"));
        return *m;
    }
    case Forma::Data: return importacao::DataOuNulo(r, nome);
    }
    return {};
}

// Money as Valor::paraTexto gives it (four decimals after a comma, trailing zeros and then a
// bare comma dropped), from its ten-thousandths.
void MoedaEmTexto(qint64 dezMilesimos, std::string& saida)
{
    saida.clear();
    const bool negativo = dezMilesimos < 0;
    const quint64 mag = negativo ? quint64(0) - quint64(dezMilesimos) : quint64(dezMilesimos);
    if (negativo) saida += '-';
    saida += std::to_string(mag / 10000);
    const unsigned resto = unsigned(mag % 10000);
    if (resto == 0) return;
    char d[4] = {char('0' + resto / 1000), char('0' + resto / 100 % 10), char('0' + resto / 10 % 10), char('0' + resto % 10)};
    int n = 4;
    while (d[n - 1] == '0') --n;
    saida += ',';
    saida.append(d, size_t(n));
}

struct Coluna {
    const char* nome;
    Forma forma;
    bool soNova = false;  // kept as stored when the row is found
};

struct Tabela {
    const char* tipo;
    const char* tabela;
    const char* chave;
    QList<Coluna> colunas;
};

const QList<Tabela>& tabelas()
{
    using F = Forma;
    static const QList<Tabela> t{
        {"1", "tabAnexo23Obras", "idObra",
         {{"Obra", F::Texto}, {"Objetivo", F::Texto}, {"Localizacao", F::Texto}, {"Latitude", F::CentesimosTexto},
          {"Longitude", F::CentesimosTexto}, {"idCidade", F::Texto}, {"Fonte_1", F::Texto}, {"Valor_1", F::Centesimos},
          {"Fonte_2", F::Texto}, {"Valor_2", F::Centesimos}, {"Fonte_3", F::Texto}, {"Valor_3", F::Centesimos},
          {"OrcamentoBase", F::Inteiro}, {"ProjetosExistentes", F::Texto}, {"Obs", F::Texto}}},
        {"2", "tabAnexo23Contratadas", "idServico",
         {{"idObra", F::Id}, {"Servico", F::Texto, true}, {"ProcessoLicitacao", F::Texto}, {"Empresa", F::Texto},
          {"CNPJ", F::Texto}, {"NContrato", F::Texto}, {"ValorContrato", F::Centesimos}, {"ExecutadoExercicio", F::Centesimos},
          {"AExecutar", F::Centesimos}, {"InicioContrato", F::Data}, {"FimContrato", F::Data}, {"ART", F::Texto},
          {"ISS", F::Inteiro}, {"CMA", F::Texto}, {"INSS", F::Inteiro}, {"FiscalContrato", F::Texto}}},
        {"3", "tabAnexo23Acompanhamentos", "idAcompanhamento",
         {{"idServico", F::Id}, {"DataEvento", F::Data}, {"ResponsaveisEvento", F::Texto}, {"SituacaoObra", F::Texto},
          {"Justificativa", F::Texto}}},
        {"4", "tabAnexo23Aditivos", "idAditivo",
         {{"idServico", F::Id}, {"NumeroAditivo", F::Texto}, {"DataAditivo", F::Data}, {"Prazo", F::Texto},
          {"PrazoAditado", F::Texto}, {"Valor", F::Inteiro}, {"ValorAditado", F::Centesimos}, {"ART", F::Texto},
          {"Motivo", F::Texto}}},
    };
    return t;
}

}  // namespace

frmImpAnexo23::frmImpAnexo23(QWidget* pai)
    : JanelaDedicada({.nome = "frmImpAnexo23",
                      .layout = "importa23",
                      .anexo = 23,
                      .copia = {.recusaAntiga = QStringLiteral("A opção para importação dos dados do Tuvo 2009 não está habilitada.")}},
                     pai)
{
}

void frmImpAnexo23::grava(ExecucaoImportacao& e, const RegistroLido& r)
{
    // Each table's two statement texts, made once: a table is always written with the same columns.
    struct Textos {
        QString update, insert;
    };
    static const QList<Textos> textos = [] {
        QList<Textos> l;
        for (const Tabela& t : tabelas()) {
            QStringList nomes, sets;
            for (const Coluna& c : t.colunas) {
                const QString nome = QString::fromLatin1(c.nome);
                nomes << nome;
                if (!c.soNova) sets << nome + QStringLiteral(" = ?");
            }
            const QString tabela = QString::fromLatin1(t.tabela), chave = QString::fromLatin1(t.chave);
            l.append({QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ? AND BimReferencia = ?").arg(tabela, sets.join(QStringLiteral(", ")), chave),
                      QStringLiteral("INSERT INTO %1 (%2, BimReferencia, %3) VALUES (?, ?%4)")
                          .arg(tabela, chave, nomes.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(nomes.size()))});
        }
        return l;
    }();
    const QList<Tabela>& todas = tabelas();
    for (qsizetype i = 0; i < todas.size(); ++i) {
        const Tabela& t = todas[i];
        if (r.tipo() != QLatin1String(t.tipo)) continue;
        // Both statements have every "?" bound on every line: nothing is cleared between lines.
        // Every field converted before anything is written (the key first): one that fails fails
        // the line. A text is bound as UTF-8 made from the line's bytes.
        const Valor id = converte(r, t.chave, Forma::Id);
        struct Convertido {
            QByteArrayView texto;
            Valor valor;
            bool ehTexto = false;
            std::string* data = nullptr;  // a date, bound as text from here
        };
        std::array<Convertido, 20> valores;
        if (size_t(t.colunas.size()) > valores.size()) throw std::logic_error("registro de obras com colunas demais");
        for (qsizetype k = 0; k < t.colunas.size(); ++k) {
            const Coluna& c = t.colunas[k];
            std::string& apoio = textos_[size_t(k)];
            switch (c.forma) {
            case Forma::Texto: valores[size_t(k)] = {apoio_.utf8SemApostrofo(r, r.indice(c.nome)), {}, true}; break;
            case Forma::CentesimosTexto:
                // The amount's own text (Valor::paraTexto of money), made without a text object.
                MoedaEmTexto(importacao::ValorOuZero(r, c.nome).dezMilesimos(), apoio);
                valores[size_t(k)] = {QByteArrayView(apoio.data(), qsizetype(apoio.size())), {}, true};
                break;
            case Forma::Data: valores[size_t(k)] = {{}, importacao::DataOuNulo(r, c.nome), false, &apoio}; break;
            default: valores[size_t(k)] = {{}, converte(r, c.nome, c.forma), false}; break;
            }
        }
        const auto vincula = [](plataforma::db::InstrucaoPreparada& st, int n, const Convertido& v) {
            if (v.ehTexto)
                st.vinculaUtf8(n, v.texto);
            else if (v.data)
                importacao::VinculaData(st, n, v.valor, *v.data);
            else
                st.vincula(n, v.valor);
        };
        const QByteArrayView bim = apoio_.bimestre(e);
        auto& atualiza = apoio_.instrucao(e, int(2 * i), textos[i].update);
        int n = 0;
        for (qsizetype k = 0; k < t.colunas.size(); ++k)
            if (!t.colunas[k].soNova) vincula(atualiza, ++n, valores[size_t(k)]);
        atualiza.vincula(++n, id);
        atualiza.vinculaUtf8(++n, bim);
        if (atualiza.executaMantendoValores() > 0) return;
        auto& insere = apoio_.instrucao(e, int(2 * i + 1), textos[i].insert);
        n = 0;
        insere.vincula(++n, id);
        insere.vinculaUtf8(++n, bim);
        for (qsizetype k = 0; k < t.colunas.size(); ++k) vincula(insere, ++n, valores[size_t(k)]);
        insere.executaMantendoValores();
        return;
    }
}
