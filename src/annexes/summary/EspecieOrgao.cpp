#include "EspecieOrgao.h"

#include "platform/db/Recordset.h"

namespace resumo {

EspecieOrgao EspecieDoOrgao(const ContextoOrgao& contexto)
{
    EspecieOrgao e;
    e.codigo = contexto.CodigoOrgao;
    auto rs = contexto.BancoOrgao.consulta(QStringLiteral("SELECT TipoMenu FROM tabOrgaos WHERE codigo = ?"),
                                           {contexto.CodigoOrgao});
    if (!rs.eof()) e.tipoMenu = rs.campo(0).paraTexto();
    return e;
}

}  // namespace resumo
