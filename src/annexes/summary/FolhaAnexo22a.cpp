#include "FolhaAnexo22a.h"

#include "core/Conversoes.h"
#include "core/LeituraValor.h"
#include "platform/base/LeitorJson.h"
#include "platform/db/ErroBanco.h"

#include <QFile>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <cmath>

using plataforma::ErroDefinicao;
using plataforma::LeitorJson;

namespace resumo {

namespace {

// The cell of a line: a label the computation writes ("rotulo") or a box the user types in
// ("caixa"), both starting at "0,00" and saved in the scratch column "coluna"; or a fixed
// caption ("fixo") with its "texto", which nothing changes or saves.
Celula22a leCelula(LeitorJson& l)
{
    Celula22a c;
    const QString rotulo = l.texto("rotulo"), caixa = l.texto("caixa"), fixo = l.texto("fixo");
    if (int(!rotulo.isEmpty()) + int(!caixa.isEmpty()) + int(!fixo.isEmpty()) != 1)
        l.falha(QStringLiteral("a célula é \"rotulo\", \"caixa\" ou \"fixo\", uma só, com o nome do controle"));
    if (!fixo.isEmpty()) {
        if (l.tem("coluna")) l.falha(QStringLiteral("uma legenda fixa não é gravada: sem \"coluna\""));
        c.controle = fixo;
        c.inicial = l.texto("texto", {}, true);
        return c;
    }
    c.controle = rotulo.isEmpty() ? caixa : rotulo;
    c.caixa = !caixa.isEmpty();
    c.coluna = l.texto("coluna", {}, true);
    if (c.coluna.isEmpty()) l.falha(QStringLiteral("\"coluna\" vazia"));
    return c;
}

Secao22a leSecao(LeitorJson& l)
{
    Secao22a s;
    s.titulo = l.texto("titulo", {}, true);
    s.subtitulo = l.texto("subtitulo");
    s.sobretitulo = l.texto("sobretitulo");
    s.grupo = l.texto("grupo");
    s.grupoDe = int(l.inteiro("grupoDe", 0));
    s.cabecalhos = l.textos("cabecalhos");
    if (s.cabecalhos.isEmpty()) l.falha(QStringLiteral("falta \"cabecalhos\": um por coluna de valores"));
    if (s.grupoDe < 0 || s.grupoDe >= s.cabecalhos.size() || (s.grupoDe > 0 && s.grupo.isEmpty()))
        l.falha(QStringLiteral("\"grupoDe\" é uma coluna de valores (0 a %1) sob o \"grupo\"").arg(s.cabecalhos.size() - 1));
    l.objetos("linhas", true, [&s](LeitorJson& e, int) {
        Linha22a linha{e.texto("legenda", {}, true), {}};
        e.objetos("celulas", true, [&linha](LeitorJson& c, int) { linha.celulas << leCelula(c); });
        if (linha.celulas.size() != s.cabecalhos.size())
            e.falha(QStringLiteral("%1 células numa seção de %2 colunas").arg(linha.celulas.size()).arg(s.cabecalhos.size()));
        s.linhas << linha;
    });
    return s;
}

// A column's block and cell: "710" is block 7, cell 10. Block 1 has eight cells and every
// other block starts a new digit, so the first digit is the block except for blocks 10 to 13.
std::pair<int, int> blocoECelula(const QString& coluna)
{
    // Blocks 10 to 13 are the only ones with two digits; their cells have at most two.
    if (coluna.size() >= 3 && coluna.at(0) == u'1') {
        const int bloco = QStringView(coluna).left(2).toInt();
        if (bloco >= 10 && bloco <= 13) return {bloco, QStringView(coluna).mid(2).toInt()};
    }
    return {QStringView(coluna).left(1).toInt(), QStringView(coluna).mid(1).toInt()};
}

}  // namespace

QList<Aba22a> LeLeiauteAnexo22a(const QByteArray& json, const QString& origem)
{
    LeitorJson r(LeitorJson::documento(json, origem), origem);
    if (r.inteiro("versao", 0, true) < 1) r.falha(QStringLiteral("\"versao\" deve ser um número inteiro a partir de 1"));
    QList<Aba22a> abas;
    r.objetos("abas", true, [&abas](LeitorJson& a, int) {
        Aba22a aba{a.texto("legenda", {}, true), {}};
        a.objetos("secoes", true, [&aba](LeitorJson& s, int) { aba.secoes << leSecao(s); });
        abas << aba;
    });
    r.confere();
    // The sheet addresses its cells by control and the save its columns by name: each once.
    QSet<QString> controles, colunas;
    for (const Aba22a& a : abas)
        for (const Secao22a& s : a.secoes)
            for (const Linha22a& l : s.linhas)
                for (const Celula22a& c : l.celulas) {
                    if (controles.contains(c.controle))
                        r.falha(QStringLiteral("o controle \"%1\" aparece duas vezes").arg(c.controle));
                    if (!c.coluna.isEmpty() && colunas.contains(c.coluna))
                        r.falha(QStringLiteral("a coluna \"%1\" aparece duas vezes").arg(c.coluna));
                    controles.insert(c.controle);
                    if (!c.coluna.isEmpty()) colunas.insert(c.coluna);
                }
    return abas;
}

const QList<Aba22a>& LeiauteAnexo22a()
{
    static const QList<Aba22a> leiaute = [] {
        QFile f(QStringLiteral(":/folhas/anexo22a.json"));
        if (!f.open(QIODevice::ReadOnly)) throw ErroDefinicao(QStringLiteral("Leiaute da folha não encontrado: anexo22a"));
        return LeLeiauteAnexo22a(f.readAll(), QStringLiteral("anexo22a.json"));
    }();
    return leiaute;
}

const QList<ColunaTemp22a>& ColunasTemp22a()
{
    static const QList<ColunaTemp22a> colunas = [] {
        QList<ColunaTemp22a> r;
        for (const Aba22a& a : LeiauteAnexo22a())
            for (const Secao22a& s : a.secoes)
                for (const Linha22a& l : s.linhas)
                    for (const Celula22a& c : l.celulas)
                        if (!c.coluna.isEmpty()) r << ColunaTemp22a{c.coluna, c.controle};
        std::stable_sort(r.begin(), r.end(), [](const ColunaTemp22a& x, const ColunaTemp22a& y) {
            return blocoECelula(x.coluna) < blocoECelula(y.coluna);
        });
        return r;
    }();
    return colunas;
}

FolhaAnexo22a::FolhaAnexo22a()
{
    for (const Aba22a& a : LeiauteAnexo22a())
        for (const Secao22a& s : a.secoes)
            for (const Linha22a& l : s.linhas)
                for (const Celula22a& c : l.celulas) {
                    textos_.insert(c.controle, c.inicial);
                    ordem_ << c.controle;
                }
}

QString FolhaAnexo22a::texto(const QString& controle) const
{
    Q_ASSERT_X(textos_.contains(controle), "FolhaAnexo22a", qPrintable(controle));
    return textos_.value(controle);
}

void FolhaAnexo22a::define(const QString& controle, const QString& texto)
{
    Q_ASSERT_X(textos_.contains(controle), "FolhaAnexo22a", qPrintable(controle));
    textos_.insert(controle, texto);
}

Moeda FolhaAnexo22a::valor(const QString& controle) const
{
    // The sheet's own texts ("12,30%", a figure of more decimals) read as they are shown.
    const QString t = texto(controle);
    if (const auto v = LeValor(t, LeituraValor::Exibicao)) return *v;
    return LeValorOuFalha(t);
}

void FolhaAnexo22a::defineValor(const QString& controle, Moeda v) { define(controle, TextoValor(v)); }

QString TextoValor(Moeda v) { return v.formatado(2); }

QString TextoPercentual(double v) { return Moeda::deDouble(v).formatado(2) + u'%'; }

QString TextoDecimal(double v)
{
    if (!std::isfinite(v)) throw std::overflow_error("valor fora do intervalo");
    // Fifteen significant digits, as a floating-point number is written out as text; no
    // exponent, whatever its size.
    QString t = QString::number(v, 'g', 15);
    if (t.contains(u'e')) {
        const int digitosInteiros = v == 0 ? 1 : int(std::floor(std::log10(std::fabs(v)))) + 1;
        t = QString::number(v, 'f', std::clamp(15 - digitosInteiros, 0, 20));
        if (t.contains(u'.')) {
            while (t.endsWith(u'0')) t.chop(1);
            if (t.endsWith(u'.')) t.chop(1);
        }
    }
    t.replace(u'.', u',');
    return t;
}

QString FormaNumerica(Moeda v)
{
    QString t = v.formatadoFixo(4);
    while (t.endsWith(u'0')) t.chop(1);
    if (t.endsWith(u',')) t.chop(1);
    return t == u"-0" ? QStringLiteral("0") : t;
}

}  // namespace resumo
