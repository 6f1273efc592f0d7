/*
 * Generates the SQLite database the benchmarks work on, from a model file that already holds the
 * schema and the catalogue tables. geraCorpo copies the model and runs Gerador, which reads the
 * catalogues, builds a fixed set of budget classifications and then fills the bimesters one after
 * another in a single transaction. The random values come from one seeded generator, so adding,
 * removing or reordering a draw changes the data that follows it for the same seed. Expenditures,
 * registries and classifications share the same code functions, which keeps their references
 * matching.
 */
#include "Gerador.h"

#include "platform/base/Moeda.h"
#include "platform/db/Banco.h"
#include "platform/db/Transacao.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <numeric>
#include <stdexcept>

using plataforma::db::Banco;
using plataforma::db::Valor;

namespace bancada {

// The number of bimesters and the payments per commitment stay as they are: a larger scale means
// fuller bimesters, not more of them. Expenditures and classifications grow together, so the rows
// per classification stay about the same.
Volumes Volumes::escalado(int fator) const
{
    Volumes v = *this;
    v.despesasPorBimestre *= fator;
    v.receitasPorBimestre *= fator;
    v.fontes *= fator;
    v.unidades *= fator;
    v.programas *= fator;
    v.projetos *= fator;
    v.classificacoes *= fator;
    for (auto& [tabela, n] : v.outrasTabelas) n *= fator;
    for (int* n : {&v.empenhos, &v.folha, &v.licitacoes, &v.obras, &v.convenios, &v.suprimentos, &v.veiculos}) *n *= fator;
    return v;
}

// Spells the volumes out as text, starting for instance "b6-d2000" for 6 bimesters of 2000
// expenditures. A volume added to the struct has to be added here too, or two different sets would
// share one signature.
QString Volumes::assinatura() const
{
    QString s = QStringLiteral("b%1-d%2-r%3-f%4-u%5-p%6-j%7-c%8")
                    .arg(bimestres)
                    .arg(despesasPorBimestre)
                    .arg(receitasPorBimestre)
                    .arg(fontes)
                    .arg(unidades)
                    .arg(programas)
                    .arg(projetos)
                    .arg(classificacoes);
    for (const auto& [tabela, n] : outrasTabelas) s += QStringLiteral("-%1%2").arg(tabela).arg(n);
    s += QStringLiteral("-e%1x%2-f%3-l%4-o%5-c%6-s%7-v%8")
             .arg(empenhos)
             .arg(pagamentosPorEmpenho)
             .arg(folha)
             .arg(licitacoes)
             .arg(obras)
             .arg(convenios)
             .arg(suprimentos)
             .arg(veiculos);
    return s;
}

// Sums a bimester's expenditure rows by function. Modality 91 becomes type '2' and the others type
// '1', and the type is part of the grouping, so one classification can yield two rows. SUM skips
// null ValorRPNP values and gives null when a group has no other. `bim` goes into the statement
// text as it is, so it must be a plain code such as 201201.
QString insercaoAnexo02(const QString& bim)
{
    return QStringLiteral(
               "INSERT INTO tabDespFuncMovimento (BimReferencia, Codigo_FontedeRecursos, Codigo_ClassInstitucional, "
               "Codigo_Programa, Codigo_Atividade, Codigo_tabDespFuncFuncao, Codigo_tabDespFuncSubFuncao, "
               "Codigo_TipoOrcamento, ValorDotInicial, ValorDotAtualizada, ValorEmpBimestre, ValorEmpExercicio, "
               "ValorLiqBimestre, ValorLiqExercicio, ValorRPNP) "
               "SELECT BimReferencia, Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_Programa, "
               "Codigo_Atividade, Codigo_Funcao, Codigo_SubFuncao, "
               "CASE WHEN Codigo_tabDespesaModalidadeAplicacao = '91' THEN '2' ELSE '1' END AS tipo, "
               "SUM(ValorDotInicial), SUM(ValorDotAtualizada), SUM(ValorEmpBimestre), SUM(ValorEmpExercicio), "
               "SUM(ValorLiqBimestre), SUM(ValorLiqExercicio), SUM(ValorRPNP) "
               "FROM tabDespesaMovimento WHERE BimReferencia = '%1' "
               "GROUP BY BimReferencia, Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_Programa, "
               "Codigo_Atividade, Codigo_Funcao, Codigo_SubFuncao, tipo")
        .arg(bim);
}

QStringList bimestres(const Volumes& v)
{
    QStringList r;
    // Padded to two digits: b = 3 gives "201203".
    for (int b = 1; b <= v.bimestres; ++b) r << QStringLiteral("2012%1").arg(b, 2, 10, QLatin1Char('0'));
    return r;
}

// The submission checks' data (GeradorCriticas.cpp).
void PreencheCriticas(const Banco& banco, const Volumes& v, const QString& bim, quint32 semente);

namespace {

// Words for descriptions: registry texts look like "SECRETARIA MUNICIPAL DE SAÚDE 0123".
const char* const Palavras[] = {"SECRETARIA", "MUNICIPAL", "DE", "SAÚDE", "EDUCAÇÃO", "OBRAS", "FUNDO",
                                "MANUTENÇÃO", "DAS", "ATIVIDADES", "GESTÃO", "PROGRAMA", "APOIO", "AÇÕES",
                                "ASSISTÊNCIA", "SOCIAL", "INFRAESTRUTURA", "URBANA", "RECURSOS", "PRÓPRIOS"};

// Holds the database handle, the volumes, the generator and the lists drawn once at the start,
// which the bimesters then share.
class Gerador {
public:
    Gerador(Banco banco, const Volumes& v, quint64 semente) : b_(std::move(banco)), v_(v)
    {
        // The seed is split into two 32-bit words so that both halves influence the sequence.
        const quint32 s[2] = {quint32(semente), quint32(semente >> 32)};
        r_ = QRandomGenerator(s, s + 2);
    }

    void gera()
    {
        // The catalogues come first because montaClassificacoes picks from the lists they fill.
        // Both steps leave the database unchanged and so stay outside the transaction.
        leCatalogos();
        montaClassificacoes();
        // One transaction spans the inserts; without it SQLite would commit each statement by
        // itself, which is far slower at these volumes.
        plataforma::db::Transacao t(b_);
        b_.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, CGC, backup) VALUES (?, '11222333000181', 0)"),
                   {QString::fromLatin1(CodigoOrgao)});
        const QStringList bims = bimestres(v_);
        for (const QString& bim : bims) {
            // Only the last bimester is open. The opening date is the first day of its first
            // month: bimester 03 gives 2 * 3 - 1 = 5, the 1st of May, so the date is valid for
            // bimesters 01 to 06.
            b_.executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, Situacao, DataAbertura) "
                                      "VALUES (?, ?, ?)"),
                       {bim, bim == bims.last() ? QStringLiteral("ABERTO") : QStringLiteral("FECHADO"),
                        QDate(2012, 2 * bim.right(2).toInt() - 1, 1)});
            registros(bim);
            despesas(bim);
            // Must follow despesas, whose rows of this bimester it adds up.
            anexo02(bim);
            receitas(bim);
            for (const auto& [tabela, n] : v_.outrasTabelas) preencheTabela(tabela, bim, n);
        }
        // Only the open bimester gets this data. Its seed is the generator's last draw here, so it
        // depends on the volumes drawn before it as well as on the original seed.
        PreencheCriticas(b_, v_, bims.last(), quint32(r_.generate()));
        t.confirma();
    }

private:
    // Uniform from 0 to n - 1, ready to index a list of n items; n must be positive.
    int sorteia(int n) { return int(r_.bounded(quint32(n))); }
    // Three to seven random words, repeats allowed, closed by the number that ties the text to its
    // row.
    QString descricao(int numero)
    {
        QString s;
        const int n = 3 + sorteia(5);
        for (int i = 0; i < n; ++i) s += QString::fromUtf8(Palavras[sorteia(int(std::size(Palavras)))]) + u' ';
        return s + QString::number(numero);
    }
    // Whole cents up to `reais`, as money.
    Moeda dinheiro(int reais) { return Moeda::deDezMilesimos(qint64(r_.bounded(quint32(reais) * 100u)) * 100); }

    // Reads the first column of a query. An empty result throws here because the lists are later
    // indexed by sorteia(size), which has nothing to pick from an empty one.
    QStringList coluna(const QString& sql)
    {
        QStringList r;
        for (auto rs = b_.consulta(sql); !rs.eof(); rs.proximo()) r << rs.campo(0).paraTexto();
        if (r.isEmpty()) throw std::runtime_error(("catálogo vazio: " + sql).toStdString());
        return r;
    }

    void leCatalogos()
    {
        funcoes_ = coluna(QStringLiteral("SELECT Codigo FROM tabDespFuncFuncao ORDER BY Codigo"));
        subfuncoes_ = coluna(QStringLiteral("SELECT Codigo FROM tabDespFuncSubFuncao ORDER BY Codigo"));
        receitas_ = coluna(QStringLiteral("SELECT DISTINCT codigo FROM tabReceitaCodigoNovo ORDER BY codigo"));
        const QStringList elementos = coluna(QStringLiteral("SELECT Codigo FROM tabDespesaElementoDespesa ORDER BY Codigo"));
        // Modality 91 is left out so that it enters solely through the one-in-twenty draw below.
        QStringList modalidades =
            coluna(QStringLiteral("SELECT Codigo FROM tabDespesaModalidadeAplicacao WHERE Codigo <> '91' ORDER BY Codigo"));
        // Each entry joins category and group, as in "3" and "1" giving "31", so a group is never
        // paired with a category it does not belong to.
        QStringList grupos;
        for (auto rs = b_.consulta(QStringLiteral("SELECT Codigo_tabDespesaCategoriaEconomica || Codigo "
                                                  "FROM tabDespesaGrupoDespesa WHERE Codigo_tabDespesaCategoriaEconomica IN "
                                                  "('3', '4') ORDER BY 1"));
             !rs.eof(); rs.proximo())
            grupos << rs.campo(0).paraTexto();
        // A prime number of distinct natures: a row's nature is picked by a stride through
        // them, and any stride is coprime with a prime, so a classification never repeats one.
        // One in twenty is intra-budgetary (modality 91).
        while (naturezas_.size() < TamanhoNaturezas) {
            const QString modalidade = sorteia(20) == 0 ? QStringLiteral("91") : modalidades[sorteia(int(modalidades.size()))];
            // Group pair, modality and element in a row: "31", "90" and "11" make "319011".
            // despesas cuts the text back by position, which relies on one digit each for category
            // and group and two for the other codes.
            const QString n = grupos[sorteia(int(grupos.size()))] + modalidade + elementos[sorteia(int(elementos.size()))];
            // A repeated nature is drawn again, so the catalogues must offer at least
            // TamanhoNaturezas different combinations for the loop to end.
            if (!naturezas_.contains(n)) naturezas_ << n;
        }
    }

    void montaClassificacoes()
    {
        // Projects belong to programmes: project j is the (j / programas)-th of programme j % programas.
        QSet<QString> vistas;
        // Duplicates do not count towards the size, so the volumes must allow at least this many
        // distinct classifications.
        while (classificacoes_.size() < v_.classificacoes) {
            Classificacao k;
            k.fonte = codigoFonte(sorteia(v_.fontes));
            k.unidade = codigoUnidade(sorteia(v_.unidades));
            k.funcao = funcoes_[sorteia(int(funcoes_.size()))];
            k.subfuncao = subfuncoes_[sorteia(int(subfuncoes_.size()))];
            // With 5 programmes, project 7 belongs to programme index 7 % 5 = 2, code "0003", and
            // has project index 7 / 5 = 1, code "2002". A project code repeats under several
            // programmes, but the pair is unique. registros uses the same split, so the pair drawn
            // here is registered.
            const int projeto = sorteia(v_.projetos);
            k.programa = codigoPrograma(projeto % v_.programas);
            k.projeto = codigoProjeto(projeto / v_.programas);
            k.inicio = sorteia(TamanhoNaturezas);
            // From 1 to 396: a stride of 0 would give the same nature on each round.
            k.passo = 1 + sorteia(TamanhoNaturezas - 1);
            // Two equal classifications could draw the same nature and break the row key.
            const QString chave = QStringList{k.fonte, k.unidade, k.funcao, k.subfuncao, k.programa, k.projeto}.join(u'|');
            // The start and stride are not part of the key, since they do not keep two equal
            // classifications apart.
            if (vistas.contains(chave)) continue;
            vistas.insert(chave);
            classificacoes_ << k;
        }
    }

    // The widths in these functions are minimums: index 0 gives "001", while index 999 gives the
    // four-digit "1000". Units advance by 3, from "010001" to "010004".
    static QString codigoFonte(int i) { return QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0')); }
    static QString codigoUnidade(int i) { return QStringLiteral("%1").arg(10001 + 3 * i, 6, 10, QLatin1Char('0')); }
    static QString codigoPrograma(int i) { return QStringLiteral("%1").arg(i + 1, 4, 10, QLatin1Char('0')); }
    static QString codigoProjeto(int i) { return QString::number(2001 + i); }

    // The registry rows carry the bimester, so the same codes are written again for each one; the
    // descriptions are drawn anew.
    void registros(const QString& bim)
    {
        for (int i = 0; i < v_.fontes; ++i)
            b_.executa(QStringLiteral("INSERT INTO tabFonte (BimReferencia, Fonte, Descricao) VALUES (?, ?, ?)"),
                       {bim, codigoFonte(i), descricao(i)});
        for (int i = 0; i < v_.unidades; ++i)
            b_.executa(QStringLiteral("INSERT INTO tabInstitucional (BimReferencia, Codigo, Descricao) VALUES (?, ?, ?)"),
                       {bim, codigoUnidade(i), descricao(i)});
        for (int i = 0; i < v_.programas; ++i)
            b_.executa(QStringLiteral("INSERT INTO tabPrograma (bimreferencia, Programa, Descricao) VALUES (?, ?, ?)"),
                       {bim, codigoPrograma(i), descricao(i)});
        for (int j = 0; j < v_.projetos; ++j)
            b_.executa(QStringLiteral("INSERT INTO tabProjeto (bimreferencia, Projeto, Programa, Descricao) "
                                      "VALUES (?, ?, ?, ?)"),
                       {bim, codigoProjeto(j / v_.programas), codigoPrograma(j % v_.programas), descricao(j)});
    }

    void despesas(const QString& bim)
    {
        const QString sql = QStringLiteral(
            "INSERT INTO tabDespesaMovimento (BimReferencia, Codigo_FontedeRecursos, Codigo_ClassInstitucional, "
            "Codigo_Funcao, Codigo_SubFuncao, Codigo_Programa, Codigo_Atividade, Codigo_tabDespesaCategoriaEconomica, "
            "Codigo_tabDespesaGrupoDespesa, Codigo_tabDespesaModalidadeAplicacao, Codigo_tabDespesaElementoDespesa, "
            "ValorDotInicial, ValorCredAdcionais, ValorDotAtualizada, ValorEmpBimestre, ValorEmpExercicio, "
            "ValorLiqBimestre, ValorLiqExercicio, ValorRPNP) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        const int n = int(classificacoes_.size());
        for (int i = 0; i < v_.despesasPorBimestre; ++i) {
            // Rows go round the classifications, and each full round moves a classification one
            // stride through the natures. With n = 100, row 250 takes classification 50 in round
            // 2; a start of 390 and a stride of 10 give (390 + 20) % 397 = 13. The row key stays
            // unique for up to 397 rounds, that is n * 397 rows per bimester.
            const Classificacao& k = classificacoes_[i % n];
            const QString& natureza = naturezas_[(k.inicio + qint64(i / n) * k.passo) % TamanhoNaturezas];
            // dinheiro multiplies its limit by 100 in 32 bits; the largest limit here, 5,000,000,
            // makes 500,000,000 cents and fits. A limit above about 42.9 million would overflow.
            const Moeda inicial = dinheiro(5000000), adicionais = dinheiro(200000);
            const Moeda empenhado = dinheiro(400000), liquidado = dinheiro(300000);
            // "319011" is stored as "3", "1", "90" and "11". The updated allotment is the initial
            // one plus the credits, and the year's amounts are built on top of the bimester's, so
            // they are never smaller. ValorRPNP is null in about nine rows of ten.
            b_.executa(sql, {bim, k.fonte, k.unidade, k.funcao, k.subfuncao, k.programa, k.projeto, natureza.mid(0, 1),
                             natureza.mid(1, 1), natureza.mid(2, 2), natureza.mid(4, 2), inicial, adicionais,
                             inicial + adicionais, empenhado, empenhado + dinheiro(2000000), liquidado,
                             liquidado + dinheiro(1500000), sorteia(10) == 0 ? Valor(dinheiro(50000)) : Valor()});
        }
    }

    // The by-function rows each bimester holds once its expenditure window has been closed.
    void anexo02(const QString& bim)
    {
        b_.executa(insercaoAnexo02(bim));
    }

    void receitas(const QString& bim)
    {
        // Distinct (code, source) pairs: a stride coprime with their count walks them all.
        const qint64 pares = qint64(receitas_.size()) * v_.fontes;
        // Beyond this count the walk would return to pairs already used.
        if (v_.receitasPorBimestre > pares) throw std::runtime_error("mais receitas que pares código/fonte");
        // 7919 is prime, so it is raised only when the pair count is a multiple of it.
        qint64 passo = 7919;
        while (std::gcd(passo, pares) != 1) ++passo;
        // A random start makes the bimesters use different stretches of the same walk when they do
        // not take the pairs in full.
        qint64 p = sorteia(int(pares));
        // p encodes a pair: the remainder by the number of codes picks the code and the quotient
        // the source. With 3 codes and 2 sources, p = 4 is code index 1 and source index 1, "002";
        // the next p is (4 + 7919) % 6 = 3, code index 0 with the same source.
        for (int i = 0; i < v_.receitasPorBimestre; ++i, p = (p + passo) % pares) {
            const Moeda previsto = dinheiro(3000000);
            b_.executa(QStringLiteral("INSERT INTO tabReceitaMovimento (BimReferencia, Codigo_tabReceitaCodigo, "
                                      "FonteRecursos, ValorPrevistoInicial, ValorPrevistoAtualizado, "
                                      "ValorRealizadoBimestre, ValorRealizadoExercicio) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {bim, receitas_[p % receitas_.size()], codigoFonte(int(p / receitas_.size())), previsto,
                        previsto + dinheiro(100000), dinheiro(500000), dinheiro(2500000)});
        }
    }

    // Any other table, filled by its declared column types: an INTEGER key numbered on from
    // the table's largest, the bimester in BimReferencia, money, dates of the bimester,
    // numbers, and code-like or descriptive texts.
    void preencheTabela(const QString& tabela, const QString& bim, int linhas)
    {
        struct Col {
            QString nome, tipo;
            bool chave;
        };
        QList<Col> cols;
        // pk is the column's position within the primary key and 0 outside it, so each part of a
        // composite key is marked.
        for (auto rs = b_.consulta(QStringLiteral("SELECT name, upper(type), pk FROM pragma_table_info(?)"), {tabela});
             !rs.eof(); rs.proximo())
            cols << Col{rs.campo(0).paraTexto(), rs.campo(1).paraTexto(), rs.campo(2).paraInteiro() > 0};
        if (cols.isEmpty()) throw std::runtime_error(("tabela desconhecida: " + tabela).toStdString());
        QStringList nomes, marcas;
        for (const Col& c : cols) nomes << c.nome, marcas << QStringLiteral("?");
        // Table and column names cannot be bound as parameters, so they are written into the text;
        // the values are bound, one mark per column in the same order as `cols`.
        const QString sql =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, nomes.join(u','), marcas.join(u','));
        // Without an INTEGER key the count starts at 1 on each call, so the numbers in text keys
        // repeat from one bimester to the next.
        qint64 proximo = 1;
        for (const Col& c : cols)
            if (c.chave && c.tipo == u"INTEGER")
                proximo = b_.consulta(QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 FROM %2").arg(c.nome, tabela))
                              .campo(0)
                              .paraInteiro();
        const QDate inicio(2012, 2 * bim.right(2).toInt() - 1, 1);
        for (int i = 0; i < linhas; ++i, ++proximo) {
            QList<Valor> v;
            for (const Col& c : cols) {
                // The order of the tests matters: the bimester is recognised by name before its
                // type or key role is looked at, and an INTEGER key before ordinary integers,
                // which would get a random value below 1000. Key columns of the remaining types
                // get the running number in 11 digits, such as "00000000001".
                if (c.nome.compare(QStringLiteral("BimReferencia"), Qt::CaseInsensitive) == 0) v << Valor(bim);
                else if (c.chave && c.tipo == u"INTEGER") v << Valor(proximo);
                else if (c.tipo == u"CURRENCY") v << Valor(dinheiro(100000));
                else if (c.tipo.startsWith(u"DATE")) v << Valor(inicio.addDays(sorteia(60)));
                else if (c.tipo == u"INTEGER" || c.tipo == u"BOOLEAN") v << Valor(qint64(sorteia(c.tipo == u"BOOLEAN" ? 2 : 1000)));
                else if (c.tipo == u"REAL") v << Valor(double(sorteia(100000)) / 100.0);
                else if (c.tipo == u"BLOB") v << Valor();
                else if (c.chave) v << Valor(QStringLiteral("%1").arg(proximo, 11, 10, QLatin1Char('0')));
                else v << Valor(sorteia(2) ? descricao(i) : QString::number(sorteia(1000000)));
            }
            b_.executa(sql, v);
        }
    }

    // The six codes shared by a group of expenditure rows, with the start and stride of its walk
    // through naturezas_.
    struct Classificacao {
        QString fonte, unidade, funcao, subfuncao, programa, projeto;
        int inicio = 0, passo = 1;
    };
    // Has to stay prime: with a composite size some strides would come back to a nature early and
    // repeat a row key.
    static constexpr int TamanhoNaturezas = 397;

    Banco b_;
    Volumes v_;
    QRandomGenerator r_;
    // Filled once by leCatalogos and then only read, by random or computed index.
    QStringList funcoes_, subfuncoes_, receitas_, naturezas_;
    QList<Classificacao> classificacoes_;
};

}  // namespace

void geraCorpo(const QString& modelo, const QString& destino, const Volumes& v, quint64 semente)
{
    // QFile::copy does not overwrite, so an earlier database at this path has to go first.
    QFile::remove(destino);
    if (!QFile::copy(modelo, destino))
        throw std::runtime_error(QStringLiteral("não foi possível copiar %1 para %2").arg(modelo, destino).toStdString());
    // The copy takes over the model's permissions; a read-only model would otherwise give a
    // database that cannot be written.
    QFile::setPermissions(destino, QFile::permissions(destino) | QFile::WriteOwner);
    try {
        auto banco = Banco::abre(destino);
        // Skips the waits for the disk. A power cut could spoil the file, but it can be generated
        // again, and the setting lasts only for this connection.
        banco.executa(QStringLiteral("PRAGMA synchronous = OFF"));
        Gerador(banco, v, semente).gera();
        banco.fecha();
    } catch (...) {
        // A half-filled database is removed before the error goes on, so that its presence is not
        // taken for a finished one. `banco` has already been destroyed at this point.
        QFile::remove(destino);
        throw;
    }
}

}  // namespace bancada
