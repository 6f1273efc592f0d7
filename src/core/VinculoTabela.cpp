/*
 * Turns a mapping between grid columns and table columns into bound INSERT, UPDATE, DELETE and
 * lookup statements. Construction resolves the mapping against the schema in liga and then
 * installs the id numbering, so the statement methods only read the kinds, key indexes and
 * bimester column settled there. Writes collect names and values in escritos, which passes typed
 * cells through converte; key values take the same conversion, so a row is looked for in the form
 * it was stored in. Where a WHERE holds both, the bimester is bound before the mapped key columns,
 * the order in which condicaoChave writes the placeholders.
 */
#include "VinculoTabela.h"

#include "Combos.h"
#include "Conversoes.h"
#include "LeituraValor.h"
#include "MatrizLinhas.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/TipoColuna.h"
#include "platform/db/Transacao.h"

#include <QHash>
#include <stdexcept>

using plataforma::db::ErroBanco;
using plataforma::db::Valor;

namespace {
// Date and date-time columns share one kind, so both are converted as a plain date. A type with no
// case of its own becomes Outro, which converte handles as text.
VinculoTabela::Tipo tipoDe(const QString& declarado)
{
    using T = plataforma::db::TipoColuna;
    switch (plataforma::db::tipoColuna(declarado)) {
    case T::Moeda: return VinculoTabela::Tipo::Moeda;
    case T::Data:
    case T::DataHora: return VinculoTabela::Tipo::Data;
    case T::Booleano: return VinculoTabela::Tipo::Booleano;
    case T::Inteiro: return VinculoTabela::Tipo::Inteiro;
    case T::Real: return VinculoTabela::Tipo::Real;
    case T::Texto: return VinculoTabela::Tipo::Texto;
    default: return VinculoTabela::Tipo::Outro;
    }
}

[[noreturn]] void naoConverte(const QString& coluna, const QString& texto, const char* tipo)
{
    throw ErroBanco(ErroBanco::ConversaoInvalida,
                    QStringLiteral("O valor \"%1\" não é %2 para a coluna %3.").arg(texto, QString::fromUtf8(tipo), coluna));
}

[[noreturn]] void erroDeMontagem(const QString& texto) { throw std::logic_error(texto.toStdString()); }
}  // namespace

int NovaChave(const plataforma::db::Banco& banco, const QString& tabela, const QString& coluna)
{
    try {
        return ProximoCodigo(banco, tabela, coluna);
    } catch (const std::exception&) {
        throw FalhaJaInformada();
    }
}

namespace transforma {
QVariant dataOuNulo(const QVariant& celula, const CelulasLinha&)
{
    const auto d = DataDaCelula(celula);
    return d ? QVariant(*d) : QVariant();
}

Transformacao vazioComo(const QString& padrao, bool aparado)
{
    return [padrao, aparado](const QVariant& celula, const CelulasLinha&) -> QVariant {
        // With the default "0", a text of two blanks becomes "0" when aparado is true and stays
        // two blanks when it is false, since only an empty text takes the default.
        const QString t = aparado ? TextoCampo(celula).trimmed() : TextoCampo(celula);
        return t.isEmpty() ? padrao : t;
    };
}

Transformacao esquerda(int n)
{
    return [n](const QVariant& celula, const CelulasLinha&) -> QVariant { return TextoCampo(celula).left(n); };
}

QVariant inteiro(const QVariant& celula, const CelulasLinha&) { return celula.toLongLong(); }
}  // namespace transforma

VinculoTabela::VinculoTabela(ContextoOrgao contexto, const QString& tabela, QList<CampoTabela> campos)
    : contexto_(std::move(contexto)), tabela_(tabela), campos_(std::move(campos))
{
    liga({});
    // Has to follow liga: numera copies the schema's spelling of the column and the bimester
    // column found there into the closure it builds.
    numeraMarcadas();
}

VinculoTabela::VinculoTabela(ContextoOrgao contexto, const QString& tabela, QList<CampoTabela> campos,
                             const QStringList& chave)
    : contexto_(std::move(contexto)), tabela_(tabela), campos_(std::move(campos))
{
    liga(chave);
    numeraMarcadas();
}

void VinculoTabela::numeraMarcadas()
{
    for (qsizetype i = 0; i < campos_.size(); ++i)
        if (const auto n = campos_[i].numeracao) numera(campos_[i].nome, *n);
}

// Reads the schema, gives each mapped field its real name and kind, then splits the key into
// mapped indexes and the bimester column. An explicit key replaces the schema's own, and its order
// becomes the order of the WHERE.
void VinculoTabela::liga(const QStringList& chaveDada)
{
    struct Coluna {
        QString nome;
        Tipo tipo;
        bool chave;
    };
    QHash<QString, Coluna> colunas;
    QList<Coluna> chaveTabela;
    auto rs = contexto_.BancoOrgao.consulta(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?)"), {tabela_});
    if (rs.eof()) erroDeMontagem(QStringLiteral("VinculoTabela: a tabela %1 não existe").arg(tabela_));
    for (; !rs.eof(); rs.proximo()) {
        // SQLite's pk is 0 outside the primary key and otherwise the column's position in it (1,
        // 2, ... in a composite key), so anything above 0 marks a key column.
        const Coluna c{rs.campo(0).paraTexto(), tipoDe(rs.campo(1).paraTexto()), rs.campo(2).paraInteiro() > 0};
        colunas.insert(c.nome.toLower(), c);
        if (c.chave && chaveDada.isEmpty()) chaveTabela.append(c);
    }
    for (const QString& nome : chaveDada) {
        const auto it = colunas.constFind(nome.toLower());
        if (it == colunas.constEnd())
            erroDeMontagem(QStringLiteral("VinculoTabela: %1 não tem a coluna %2").arg(tabela_, nome));
        chaveTabela.append(*it);
    }
    for (auto& campo : campos_) {
        const auto it = colunas.constFind(campo.nome.toLower());
        if (it == colunas.constEnd())
            erroDeMontagem(QStringLiteral("VinculoTabela: %1 não tem a coluna %2").arg(tabela_, campo.nome));
        // Taking the schema's spelling lets the key search below and tipo() compare names exactly,
        // whatever case the form used. tipos_ grows in the same pass, so index i means the same
        // field in both lists.
        campo.nome = it->nome;
        tipos_.append(it->tipo);
    }
    for (const Coluna& k : std::as_const(chaveTabela)) {
        qsizetype i = 0;
        while (i < campos_.size() && campos_[i].nome != k.nome) ++i;
        // A mapped column wins over the bimester rule: if the form maps BimReferencia itself, it
        // becomes an ordinary key part and colunaBimestre_ stays empty, so insere does not add it
        // a second time and substituiBimestre refuses the table.
        if (i < campos_.size())
            chave_.append(int(i));
        else if (k.nome.compare(QLatin1String("BimReferencia"), Qt::CaseInsensitive) == 0)
            colunaBimestre_ = k.nome;
        else
            erroDeMontagem(QStringLiteral("VinculoTabela: a coluna %1 da chave de %2 não está ligada").arg(k.nome, tabela_));
    }
}

void VinculoTabela::numera(const QString& nome, Numeracao n)
{
    qsizetype i = 0;
    while (i < campos_.size() && (campos_[i].nome.compare(nome, Qt::CaseInsensitive) != 0 || campos_[i].coluna < 1)) ++i;
    if (i == campos_.size())
        erroDeMontagem(QStringLiteral("VinculoTabela: %1 não liga a coluna %2 a uma coluna da grade").arg(tabela_, nome));
    auto& campo = campos_[i];
    // The closure keeps copies instead of this, so it still works after the binding is copied or
    // moved. The bimester is therefore the one the context held when numbering was set up.
    const auto banco = contexto_.BancoOrgao;
    const QString tabela = tabela_, coluna = campo.nome, bimestre = contexto_.BimReferencia;
    const QString colunaBimestre = colunaBimestre_.isEmpty() ? QStringLiteral("BimReferencia") : colunaBimestre_;
    campo.quando = CampoTabela::Quando::SoNaInclusao;
    if (!n.limite16 && !n.porBimestre) {
        campo.fixo = [banco, tabela, coluna] { return Valor(NovaChave(banco, tabela, coluna)); };
        return;
    }
    campo.fixo = [banco, tabela, coluna, bimestre, colunaBimestre, n]() -> Valor {
        QString sql = QStringLiteral("SELECT MAX(%1) FROM %2").arg(coluna, tabela);
        QList<Valor> valores;
        if (n.porBimestre) {
            sql += QStringLiteral(" WHERE %1 = ?").arg(colunaBimestre);
            valores << bimestre;
        }
        return n.limite16 ? Valor(ProximoNumero16(banco, sql, valores)) : Valor(ProximoNumero(banco, sql, valores));
    };
}

VinculoTabela::Tipo VinculoTabela::tipo(const CampoTabela& campo) const
{
    for (qsizetype i = 0; i < campos_.size(); ++i)
        if (campos_[i].nome == campo.nome) return tipos_[i];
    return Tipo::Outro;
}

QList<int> VinculoTabela::colunasMoeda() const
{
    QList<int> r;
    for (qsizetype i = 0; i < campos_.size(); ++i)
        if (tipos_[i] == Tipo::Moeda && campos_[i].coluna > 0) r.append(campos_[i].coluna);
    return r;
}

QList<int> VinculoTabela::colunasChave() const
{
    QList<int> r;
    for (int i : chave_)
        if (campos_[i].coluna > 0 && !r.contains(campos_[i].coluna)) r.append(campos_[i].coluna);
    return r;
}

// Applies the column's own rule first and the kind's conversion after it. A key field with coluna
// 0 asks fixo again for the WHERE, so an update or delete uses the value current at that moment.
Valor VinculoTabela::converte(const CampoTabela& campo, const Celulas& celulas) const
{
    // A fixed value with a grid column is in the row once the statement wrote it: a key is
    // looked for by what the row holds.
    if (campo.fixo && campo.coluna < 1) return campo.fixo();
    const QVariant v = campo.transforma ? campo.transforma(celulas(campo.coluna), celulas) : celulas(campo.coluna);
    const QString texto = TextoCampo(v);
    switch (tipo(campo)) {
    case Tipo::Moeda:
        // A column's own rule that gives no value at all stores Null (an optional amount left
        // empty); an empty cell without a rule is an amount of 0.
        if (campo.transforma && !v.isValid()) return Valor();
        return LeValorOuFalha(v);
    case Tipo::Data: {
        if (v.typeId() == QMetaType::QDate) return v.toDate();
        if (texto.trimmed().isEmpty()) return Valor();
        const auto d = LeDataDigitada(texto);
        if (!d) naoConverte(campo.nome, texto, "uma data");
        return *d;
    }
    case Tipo::Inteiro: {
        // Blank is Null, as for dates and reals. Otherwise the whole trimmed text must be a plain
        // integer: " 12 " gives 12, while "12,5" and "1.000" throw.
        if (texto.trimmed().isEmpty()) return Valor();
        bool ok = false;
        const qint64 n = texto.trimmed().toLongLong(&ok);
        if (!ok) naoConverte(campo.nome, texto, "um número inteiro");
        return n;
    }
    case Tipo::Booleano: return v.toBool();
    case Tipo::Real: {
        if (texto.trimmed().isEmpty()) return Valor();
        // A number, not an amount: pt-BR, any count of decimals (kept to four).
        const auto m = Moeda::deTexto(texto);
        if (!m) naoConverte(campo.nome, texto, "um número");
        return Valor(m->paraDouble());
    }
    default: {
        const QString t = campo.parte ? campo.parte(texto) : texto;
        return trocaApostrofo_ ? TrocaApostrofo(t) : t;
    }
    }
}

QList<Valor> VinculoTabela::valores(const QList<int>& quais, const Celulas& celulas) const
{
    QList<Valor> v;
    for (int i : quais) v.append(converte(campos_[i], celulas));
    return v;
}

QString VinculoTabela::filtroChave() const
{
    QStringList partes;
    for (int i : chave_) partes << campos_[i].nome + QStringLiteral(" = ?");
    return partes.join(QStringLiteral(" AND "));
}

QList<Valor> VinculoTabela::valoresChave(const Celulas& celulas) const { return valores(chave_, celulas); }

QString VinculoTabela::condicaoChave() const
{
    // Refusing a table without a key keeps an UPDATE or DELETE from going out with an empty WHERE.
    if (chave_.isEmpty() && colunaBimestre_.isEmpty())
        erroDeMontagem(QStringLiteral("VinculoTabela: %1 não tem chave").arg(tabela_));
    if (colunaBimestre_.isEmpty()) return filtroChave();
    return chave_.isEmpty() ? colunaBimestre_ + QStringLiteral(" = ?")
                            : colunaBimestre_ + QStringLiteral(" = ? AND ") + filtroChave();
}

// Names, values and assignments are appended together, one of each per field, so position i agrees
// in all of them; the callers add the bimester and key values afterwards.
void VinculoTabela::escritos(CampoTabela::Quando exceto, const Celulas& celulas, const Escreve& escreve,
                             QStringList& nomes, QList<Valor>& v, QStringList* atribuicoes) const
{
    for (const CampoTabela& campo : campos_) {
        if (campo.quando == exceto) continue;
        nomes << campo.nome;
        if (atribuicoes)
            *atribuicoes << (campo.nuloMantem ? QStringLiteral("%1 = COALESCE(?, %1)") : QStringLiteral("%1 = ?")).arg(campo.nome);
        if (campo.fixo && campo.coluna > 0) {
            // fixo is called once and its result serves both the statement and the cell, as a
            // second call could give another number. The cell is written before the statement
            // runs.
            v << campo.fixo();
            if (escreve) escreve(campo.coluna, v.last().paraQVariant());
        } else {
            v << converte(campo, celulas);
        }
    }
}

void VinculoTabela::insere(const Celulas& celulas, const Escreve& escreve) const
{
    QStringList nomes;
    QList<Valor> v;
    escritos(CampoTabela::Quando::SoNaAtualizacao, celulas, escreve, nomes, v);
    if (!colunaBimestre_.isEmpty()) {
        nomes << colunaBimestre_;
        v << contexto_.BimReferencia;
    }
    const QStringList marcas(nomes.size(), QStringLiteral("?"));
    contexto_.BancoOrgao.executa(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(tabela_, nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                                 v);
}

void VinculoTabela::atualiza(const Celulas& novas, const Celulas& guardadas, const Escreve& escreve) const
{
    QStringList nomes, atribuicoes;
    QList<Valor> v;
    // With Fonte and Descricao mapped and a key of BimReferencia and Fonte, the values run: new
    // Fonte, new Descricao, bimester, stored Fonte. The SET list and condicaoChave must keep that
    // same order.
    escritos(CampoTabela::Quando::SoNaInclusao, novas, escreve, nomes, v, &atribuicoes);
    if (!colunaBimestre_.isEmpty()) v << contexto_.BimReferencia;
    v += valores(chave_, guardadas);
    contexto_.BancoOrgao.executa(
        QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(tabela_, atribuicoes.join(QStringLiteral(", ")), condicaoChave()), v);
}

void VinculoTabela::exclui(const Celulas& guardadas) const
{
    QList<Valor> v;
    if (!colunaBimestre_.isEmpty()) v << contexto_.BimReferencia;
    v += valores(chave_, guardadas);
    contexto_.BancoOrgao.executa(QStringLiteral("DELETE FROM %1 WHERE %2").arg(tabela_, condicaoChave()), v);
}

bool VinculoTabela::existe(const Celulas& celulas) const
{
    QList<Valor> v;
    if (!colunaBimestre_.isEmpty()) v << contexto_.BimReferencia;
    v += valores(chave_, celulas);
    return !contexto_.BancoOrgao
                .consulta(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(tabela_, condicaoChave()), v)
                .eof();
}

void VinculoTabela::substituiBimestre(const MatrizLinhas& linhas) const
{
    if (colunaBimestre_.isEmpty())
        erroDeMontagem(QStringLiteral("VinculoTabela: %1 não é guardada por bimestre").arg(tabela_));
    // A cell that does not convert throws before confirma is reached, so the deletion is not kept
    // either.
    plataforma::db::Transacao t(contexto_.BancoOrgao);
    contexto_.BancoOrgao.executa(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(tabela_, colunaBimestre_),
                                 {contexto_.BimReferencia});
    // Matrix fields count from 0 and grid columns from 1, so column 1 reads field 0. No escreve is
    // passed: numbers given to new rows are stored but not written back to the matrix.
    for (int r = 1; r <= linhas.linhas(); ++r) insere([&](int c) { return linhas.valor(r, c - 1); });
    t.confirma();
}
