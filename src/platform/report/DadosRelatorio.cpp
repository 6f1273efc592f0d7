/*
 * Runs the queries of a report definition and turns their values into the text a report shows.
 * preparaConsulta() rewrites a query's markers into bound values; leLista() then reads a list
 * whole, with its child lists, while PercorreDados() hands the main list's rows to a callback one
 * at a time. The other functions format single values, fill markers in texts and split the formula
 * and parameter strings of a job. Parameters and extras are looked up by lower-case name, so the
 * keys of those maps must be lower case.
 */
#include "DadosRelatorio.h"

#include "ControleRelatorio.h"
#include "platform/base/Marcadores.h"
#include "platform/db/LinhaConsulta.h"

#include <QLocale>
#include <QRegularExpression>

namespace plataforma::relatorio {

namespace {

bool ehNome(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// The query with {selecao} replaced by the filter and each :nome by "?", and the values bound
// in the order they appear. Quoted texts and names in the query are left alone.
QPair<QString, QList<db::Valor>> preparaConsulta(const QString& sql, const FiltroSql* selecao,
                                                  const std::function<db::Valor(const QString&)>& valorDe)
{
    static const QString marcaSelecao = QStringLiteral("{selecao}");
    QString saida;
    QList<db::Valor> valores;
    bool usouSelecao = false;
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        const QChar c = sql.at(i);
        // A doubled quote, as in 'a''b', reads as two adjacent runs and comes out the same; an
        // unclosed quote runs to the end of the query.
        if (c == u'\'' || c == u'"') {
            qsizetype fim = sql.indexOf(c, i + 1);
            if (fim < 0) fim = n - 1;
            saida += sql.mid(i, fim - i + 1);
            i = fim + 1;
        } else if (sql.mid(i, marcaSelecao.size()).compare(marcaSelecao, Qt::CaseInsensitive) == 0) {
            if (!selecao) throw ErroRelatorio(QStringLiteral("{selecao} só pode estar na consulta principal"));
            saida += selecao->sql;
            // The filter's values join the list at the point where its text joins the query, which
            // keeps each "?" matched to its value: "Bim = :b AND {selecao}" with the filter "Tipo
            // = ?" gives the value of b first, then the filter's.
            valores += selecao->valores;
            usouSelecao = true;
            i += marcaSelecao.size();
        } else if (c == u':' && i + 1 < n && ehNome(sql.at(i + 1)) && (i == 0 || sql.at(i - 1) != u':')) {
            // A name used twice gives two "?" and two values. The condition above leaves "::" and
            // a lone colon as plain text.
            qsizetype fim = i + 1;
            while (fim < n && ehNome(sql.at(fim))) ++fim;
            valores << valorDe(sql.mid(i + 1, fim - i - 1));
            saida += u'?';
            i = fim;
        } else {
            saida += c;
            ++i;
        }
    }
    // Dropping the filter would print rows the user did not select, so the report is refused; a
    // filter without values passes.
    if (selecao && !usouSelecao && !selecao->valores.isEmpty())
        throw ErroRelatorio(QStringLiteral("O relatório não aceita fórmula de seleção (a consulta não tem {selecao})."));
    return {saida, valores};
}

// The parent's fields, then the parameters, give the values of a query's ":nome".
std::function<db::Valor(const QString&)> valores(const QMap<QString, QString>& parametros, const TabelaDados* paiTabela,
                                                 const RegistroDados* pai)
{
    // The lambda holds a reference and two pointers, so it must not outlive the arguments; both
    // callers use it up inside the preparaConsulta() call. A parent field hides a parameter of the
    // same name.
    return [&parametros, paiTabela, pai](const QString& nome) -> db::Valor {
        if (pai) {
            const int i = paiTabela->indice(nome);
            if (i >= 0) return pai->valores.at(i);
        }
        const auto it = parametros.constFind(nome.toLower());
        // Parameters are bound as text, even when they hold a number.
        if (it != parametros.constEnd()) return db::Valor(*it);
        throw ErroRelatorio(QStringLiteral("Valor não informado para :%1 na consulta do relatório.").arg(nome));
    };
}

// Stops a report whose query lacks a column's field before any row is formatted. Names in
// acrescentados are let through; child lists are given none, so their fields must all come from
// the query.
void confereCampos(const TabelaDados& t, const ListaRelatorio& lista, const QStringList& acrescentados)
{
    for (const auto& c : lista.colunas)
        if (t.indice(c.campo) < 0 && !acrescentados.contains(c.campo, Qt::CaseInsensitive))
            throw ErroRelatorio(QStringLiteral("A consulta do relatório não tem o campo %1.").arg(c.campo));
}

TabelaDados leLista(const db::Banco& banco, const ListaRelatorio& lista, const FiltroSql* selecao,
                    const QMap<QString, QString>& parametros, const TabelaDados* paiTabela,
                    const RegistroDados* pai, const QStringList& acrescentados = {})
{
    const auto [sql, valoresSql] = preparaConsulta(lista.consulta, selecao, valores(parametros, paiTabela, pai));
    auto rs = banco.consulta(sql, valoresSql);
    TabelaDados t;
    for (int i = 0; i < rs.numeroCampos(); ++i) t.nomes << rs.nomeCampo(i);
    confereCampos(t, lista, acrescentados);
    for (; !rs.eof(); rs.proximo()) {
        RegistroDados r;
        r.valores.reserve(t.nomes.size());
        for (int i = 0; i < t.nomes.size(); ++i) r.valores << rs.campo(i);
        t.registros << r;
    }
    // One query per row and per level: 200 rows with a child list cost 200 more queries. A child
    // sees the fields of its direct parent only, and the null filter makes {selecao} in its query
    // an error. t.registros no longer grows here, so &r stays valid.
    if (lista.filhos)
        for (auto& r : t.registros)
            r.filhos = std::make_shared<TabelaDados>(leLista(banco, *lista.filhos, nullptr, parametros, &t, &r));
    return t;
}

const QLocale& brasil()
{
    static const QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}

}  // namespace

int TabelaDados::indice(const QString& nome) const
{
    for (int i = 0; i < nomes.size(); ++i)
        if (nomes.at(i).compare(nome, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// The reference points into r, which must belong to this table because the position comes from
// nomes.
const db::Valor& TabelaDados::valor(const RegistroDados& r, const QString& nome) const
{
    const int i = indice(nome);
    if (i < 0) throw ErroRelatorio(QStringLiteral("A consulta do relatório não tem o campo %1.").arg(nome));
    return r.valores.at(i);
}

TabelaDados PercorreDados(const db::Banco& banco, const ListaRelatorio& lista, const FiltroSql& selecao,
                          const QMap<QString, QString>& parametros, const QStringList& acrescentados,
                          const std::function<void(TabelaDados& tabela, RegistroDados& registro)>& linha)
{
    const auto [sql, valoresSql] = preparaConsulta(lista.consulta, &selecao, valores(parametros, nullptr, nullptr));
    TabelaDados t;
    bool primeira = true;
    RegistroDados r;
    banco.percorre(sql, valoresSql, [&](const db::LinhaConsulta& l) {
        // The names are filled in first because the child lists below look up parent fields in t.
        if (primeira) {
            for (int i = 0; i < l.numeroCampos(); ++i) t.nomes << l.nomeCampo(i);
            confereCampos(t, lista, acrescentados);
            primeira = false;
        }
        // The row's list keeps its room from one row to the next.
        r.valores.resize(l.numeroCampos());
        // The same r serves each row, so a callback that wants to keep one must copy it.
        for (int i = 0; i < l.numeroCampos(); ++i) r.valores[i] = l.campo(i);
        r.filhos = lista.filhos ? std::make_shared<TabelaDados>(leLista(banco, *lista.filhos, nullptr, parametros, &t, &r))
                                : nullptr;
        linha(t, r);
    });
    if (primeira) {
        // No row: the names still come from the query, so a missing field fails all the same.
        auto rs = banco.consulta(sql, valoresSql);
        for (int i = 0; i < rs.numeroCampos(); ++i) t.nomes << rs.nomeCampo(i);
        confereCampos(t, lista, acrescentados);
    }
    // Carries the column names; the rows went to the callback and are not collected here.
    return t;
}

QString TextoValor(const db::Valor& v)
{
    switch (v.tipo()) {
    case db::Valor::Tipo::Nulo: return {};
    case db::Valor::Tipo::Moeda: return v.paraMoeda().formatado(2);
    case db::Valor::Tipo::DataHora: return v.paraDataHora().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    default: return v.paraTexto();
    }
}

Moeda MoedaDoValor(const db::Valor& v)
{
    switch (v.tipo()) {
    // A real is taken in whole units: 12.5 is 12,50, where paraMoeda() would round it to 13
    // ten-thousandths, or 0,0013. An integer still goes through paraMoeda(), so 125000 is 12,50.
    case db::Valor::Tipo::Real: return Moeda::deDouble(v.paraReal());
    case db::Valor::Tipo::Texto: {
        const auto m = Moeda::deTexto(v.paraTexto());
        if (!m) throw ErroRelatorio(QStringLiteral("Valor não numérico em coluna de valores: \"%1\".").arg(v.paraTexto()));
        return *m;
    }
    default: return v.paraMoeda();
    }
}

QString FormataCelula(const db::Valor& v, Formato formato)
{
    if (v.ehNulo()) return {};
    switch (formato) {
    case Formato::Texto: return TextoValor(v);
    case Formato::Inteiro: return brasil().toString(v.paraInteiro());
    case Formato::Moeda: {
        // An exact total beyond the largest money amount is stored in its display form.
        static const QRegularExpression exibido(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*,\\d{2}$"));
        // Both tests are needed: text that Moeda can read takes the ordinary route, and unreadable
        // text of another shape goes on to MoedaDoValor(), which throws.
        if (v.tipo() == db::Valor::Tipo::Texto && !Moeda::deTexto(v.paraTexto()) && exibido.match(v.paraTexto()).hasMatch())
            return v.paraTexto();
        return MoedaDoValor(v).formatado(2);
    }
    // The value is already a percentage: a real 12.5 is shown as 12,50 with the sign, with no
    // multiplication by 100.
    case Formato::Percentual: return MoedaDoValor(v).formatado(2) + u'%';
    case Formato::Data:
        try {
            return v.paraData().toString(QStringLiteral("dd/MM/yyyy"));
        } catch (const std::exception&) {
            return v.paraTexto();  // a text that is not a date is shown as it is stored
        }
    }
    return {};
}

bool ValorVerdadeiro(const db::Valor& v)
{
    switch (v.tipo()) {
    case db::Valor::Tipo::Nulo: return false;
    case db::Valor::Tipo::Texto: {
        const QString t = v.paraTexto().trimmed().toLower();
        // Unlike paraBool(), unrecognised text counts as false instead of throwing.
        return t == u"1" || t == u"s" || t == u"sim" || t == u"true" || t == u"verdadeiro";
    }
    case db::Valor::Tipo::Booleano:
    case db::Valor::Tipo::Inteiro:
    case db::Valor::Tipo::Real:
    case db::Valor::Tipo::Moeda: return v.paraReal() != 0;
    default: return false;
    }
}

QString Marcadores::expande(const QString& texto, const TabelaDados* tabela, const RegistroDados* registro,
                            const QMap<QString, QString>* extras) const
{
    return PreencheMarcadores(texto, [&](const QString& marcador) {
        const QString nome = marcador.trimmed();
        // The record's field wins, then extras, then valores_. A Null field gives empty text and
        // does not fall through to the other two.
        const int campo = tabela && registro ? tabela->indice(nome) : -1;
        if (campo >= 0) return TextoValor(registro->valores.at(campo));
        if (extras && extras->contains(nome.toLower())) return extras->value(nome.toLower());
        if (valores_.contains(nome.toLower())) return valores_.value(nome.toLower());
        throw ErroRelatorio(QStringLiteral("Marcador desconhecido {%1} no relatório.").arg(nome));
    });
}

QPair<QString, QString> LeFormula(const QString& texto)
{
    const qsizetype igual = texto.indexOf(u'=');
    // Without "=" the whole text is the name and the value is empty.
    const QString nome = (igual < 0 ? texto : texto.left(igual)).trimmed();
    const QString resto = igual < 0 ? QString() : texto.mid(igual + 1);
    qsizetype primeira = -1, ultima = -1;
    // Taking the outermost quotes keeps the inner ones: "item = 'copo d'água'" gives copo d'água.
    for (qsizetype i = 0; i < resto.size(); ++i)
        if (resto.at(i) == u'\'' || resto.at(i) == u'"') {
            if (primeira < 0) primeira = i;
            ultima = i;
        }
    if (primeira >= 0 && ultima > primeira) return {nome, resto.mid(primeira + 1, ultima - primeira - 1)};
    return {nome, resto.trimmed()};
}

QPair<QString, QString> LeParametro(const QString& texto)
{
    const qsizetype primeiro = texto.indexOf(u';');
    if (primeiro < 0) return {texto.trimmed(), {}};
    const qsizetype ultimo = texto.lastIndexOf(u';');
    // Cutting at the last semicolon lets the value contain others: "obs;a;b;True" gives "a;b", and
    // the final part is dropped. With a single semicolon, all that follows it is the value.
    const QString valor = ultimo > primeiro ? texto.mid(primeiro + 1, ultimo - primeiro - 1) : texto.mid(primeiro + 1);
    return {texto.left(primeiro).trimmed(), valor};
}

}  // namespace plataforma::relatorio
