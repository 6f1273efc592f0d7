#include "ValoresDaLinha.h"

#include "ExecucaoImportacao.h"
#include "core/EstadoTrabalho.h"
#include "platform/db/Recordset.h"

#include <stdexcept>

namespace importacao {

using plataforma::db::Valor;

namespace {
// The failure names the field as the caller does.
Moeda valorOuZero(const RegistroLido& r, int campo, const QString& nome)
{
    if (r.branco(campo)) return {};
    const auto m = r.moeda(campo);
    if (!m) throw CampoInvalido(nome, r.texto(campo), MotivoValorInvalido());
    return *m;
}
}  // namespace

Moeda ValorOuZero(const RegistroLido& r, const QString& campo) { return valorOuZero(r, r.indice(campo), campo); }

Moeda ValorOuZero(const RegistroLido& r, int campo) { return valorOuZero(r, campo, r.layout().campos[campo].nome); }

Valor DataOuNulo(const RegistroLido& r, const QString& campo)
{
    const auto d = r.data(campo);
    if (!d) throw CampoInvalido(campo, r.texto(campo), MotivoDataInvalida());
    return d->isValid() ? Valor(*d) : Valor();
}

bool EhData(const RegistroLido& r, const QString& campo)
{
    const auto d = r.data(campo);
    return d && d->isValid();
}

Valor DataSeHouver(const RegistroLido& r, const QString& campo)
{
    const auto d = r.data(campo);
    if (d && d->isValid()) return *d;
    // Stored without it, and the log says so: the user does not lose a date without a word.
    if (!d && r.execucao())
        r.execucao()->avisaCampo(campo, r.texto(campo), QStringLiteral("não é uma data no formato dd/mm/aaaa; gravado sem a data"));
    return Valor();
}

bool Existe(const QString& sql, const QList<Valor>& valores) { return !estado().BancoOrgao.consulta(sql, valores).eof(); }

Valor Primeiro(const QString& sql, const QList<Valor>& valores)
{
    auto rs = estado().BancoOrgao.consulta(sql, valores);
    return rs.eof() ? Valor() : rs.campo(0);
}

qint64 ProximaChave(const char* tabela, const char* coluna)
{
    const Valor m = Primeiro(QStringLiteral("SELECT max(%1) FROM %2").arg(QLatin1String(coluna), QLatin1String(tabela)), {});
    return m.ehNulo() ? 1 : m.paraInteiro() + 1;
}

}  // namespace importacao
