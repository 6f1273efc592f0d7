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

EstilosDasLinhas::EstilosDasLinhas(const QString& leiaute, const QString& variante, QString campo, QString legenda)
    : campo_(std::move(campo)), legenda_(std::move(legenda))
{
    if (!fonte()) throw ErroRelatorio(QStringLiteral("Leiaute de demonstrativo indisponível: %1.").arg(leiaute));
    try {
        estilos_ = fonte()(leiaute, variante);
    } catch (const ErroRelatorio&) {
        throw;
    } catch (const std::exception& e) {
        throw ErroRelatorio(QString::fromStdString(e.what()));
    }
}

void EstilosDasLinhas::acrescenta(TabelaDados& tabela, RegistroDados& r)
{
    if (indice_ < 0) {
        indice_ = tabela.indice(campo_);
        if (indice_ < 0) throw ErroRelatorio(QStringLiteral("A consulta do relatório não tem o campo %1.").arg(campo_));
        if (!legenda_.isEmpty()) {
            indiceLegenda_ = tabela.indice(legenda_);
            if (indiceLegenda_ < 0) throw ErroRelatorio(QStringLiteral("A consulta do relatório não tem o campo %1.").arg(legenda_));
        }
        tabela.nomes << CamposDasLinhas();
    }
    const db::Valor& numero = r.valores.at(indice_);
    const EstiloLinha e = numero.ehNulo() ? EstiloLinha() : estilos_.value(numero.paraInteiro());
    QString legenda = e.legenda;
    if (indiceLegenda_ >= 0) {
        const db::Valor& propria = r.valores.at(indiceLegenda_);
        if (!propria.ehNulo() && !propria.paraTexto().isEmpty()) legenda = propria.paraTexto();
    }
    r.valores << db::Valor(qint64(e.recuo)) << db::Valor(qint64(e.negrito ? 1 : 0)) << db::Valor(qint64(e.secao))
              << db::Valor(e.tituloSecao) << db::Valor(legenda);
}

}  // namespace plataforma::relatorio
