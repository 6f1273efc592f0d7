/*
 * Gives report rows the styling fields of a statement layout. The program installs a reader with
 * InstalaFonteLinhas; EstilosDasLinhas calls it once in its constructor and keeps the styles by
 * line number. Then acrescenta finds the query's columns on the first row and appends five values
 * to every row it is given, in the order of CamposDasLinhas.
 */
#include "LinhasDeDemonstrativo.h"

#include "ControleRelatorio.h"
#include "DadosRelatorio.h"

#include <utility>

namespace plataforma::relatorio {

namespace {
FonteLinhas& fonte()
{
    // Created on first use, so a reader can be installed even during static initialisation.
    static FonteLinhas f;
    return f;
}
}  // namespace

QStringList CamposDasLinhas()
{
    return {QStringLiteral("linha_recuo"), QStringLiteral("linha_negrito"), QStringLiteral("linha_secao"),
            QStringLiteral("linha_secao_titulo"), QStringLiteral("linha_legenda")};
}

FonteLinhas InstalaFonteLinhas(FonteLinhas f) { return std::exchange(fonte(), std::move(f)); }

EstilosDasLinhas::EstilosDasLinhas(const QString& leiaute, const QString& variante, QString campo, QString legenda,
                                   QString catalogo)
    : campo_(std::move(campo)), legenda_(std::move(legenda)), catalogo_(std::move(catalogo))
{
    if (!fonte()) throw ErroRelatorio(QStringLiteral("Leiaute de demonstrativo indisponível: %1.").arg(leiaute));
    try {
        estilos_ = fonte()(leiaute, variante);
    } catch (const ErroRelatorio&) {
        throw;
    } catch (const std::exception& e) {
        // Whatever the reader throws as a standard exception leaves as ErroRelatorio, so callers
        // have one type to handle.
        throw ErroRelatorio(QString::fromStdString(e.what()));
    }
}

void EstilosDasLinhas::acrescenta(TabelaDados& tabela, RegistroDados& r)
{
    // The column positions found on the first row serve all later ones, so one object must stay
    // with one table.
    if (indice_ < 0) {
        indice_ = tabela.indice(campo_);
        if (indice_ < 0) throw ErroRelatorio(QStringLiteral("A consulta do relatório não tem o campo %1.").arg(campo_));
        const auto indiceDe = [&](const QString& nome) {
            const int i = tabela.indice(nome);
            if (i < 0) throw ErroRelatorio(QStringLiteral("A consulta do relatório não tem o campo %1.").arg(nome));
            return i;
        };
        if (!legenda_.isEmpty()) indiceLegenda_ = indiceDe(legenda_);
        if (!catalogo_.isEmpty()) indiceCatalogo_ = indiceDe(catalogo_);
        tabela.nomes << CamposDasLinhas();
    }
    const db::Valor& numero = r.valores.at(indice_);
    // A null number takes the plain style instead of being looked up as a line.
    const EstiloLinha e = numero.ehNulo() ? EstiloLinha() : estilos_.value(numero.paraInteiro());
    QString legenda = e.legenda;
    if (legenda.isEmpty() && indiceCatalogo_ >= 0 && !r.valores.at(indiceCatalogo_).ehNulo())
        legenda = r.valores.at(indiceCatalogo_).paraTexto();
    if (indiceLegenda_ >= 0) {
        const db::Valor& propria = r.valores.at(indiceLegenda_);
        if (!propria.ehNulo() && !propria.paraTexto().isEmpty()) legenda = propria.paraTexto();
    }
    // Same order as CamposDasLinhas, or values would land under the wrong names. Appending may
    // move the list's storage, so the reference numero must not be used after this.
    r.valores << db::Valor(qint64(e.recuo)) << db::Valor(qint64(e.negrito ? 1 : 0)) << db::Valor(qint64(e.secao))
              << db::Valor(e.tituloSecao) << db::Valor(legenda);
}

}  // namespace plataforma::relatorio
