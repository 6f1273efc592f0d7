#include "LinhasDeDemonstrativo.h"

#include "ControleRelatorio.h"
#include "DadosRelatorio.h"

#include <utility>

namespace plataforma::relatorio {

namespace {
FonteLinhas& fonte()
{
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

void AcrescentaEstilosDasLinhas(TabelaDados& dados, const QString& leiaute, const QString& variante, const QString& campo)
{
    if (!fonte()) throw ErroRelatorio(QStringLiteral("Leiaute de demonstrativo indisponível: %1.").arg(leiaute));
    QHash<qint64, EstiloLinha> estilos;
    try {
        estilos = fonte()(leiaute, variante);
    } catch (const ErroRelatorio&) {
        throw;
    } catch (const std::exception& e) {
        throw ErroRelatorio(QString::fromStdString(e.what()));
    }
    const int indice = dados.indice(campo);
    if (indice < 0) throw ErroRelatorio(QStringLiteral("A consulta do relatório não tem o campo %1.").arg(campo));
    dados.nomes << CamposDasLinhas();
    for (RegistroDados& r : dados.registros) {
        const db::Valor& numero = r.valores.at(indice);
        const EstiloLinha e = numero.ehNulo() ? EstiloLinha() : estilos.value(numero.paraInteiro());
        r.valores << db::Valor(qint64(e.recuo)) << db::Valor(qint64(e.negrito ? 1 : 0)) << db::Valor(qint64(e.secao))
                  << db::Valor(e.tituloSecao) << db::Valor(e.legenda);
    }
}

}  // namespace plataforma::relatorio
