#include "EspecieOrgao.h"

namespace resumo {

EspecieOrgao EspecieDoOrgao(const ContextoOrgao& contexto)
{
    EspecieOrgao e;
    e.codigo = contexto.CodigoOrgao;
    // The body's kind is the profile read with the window's context, like every other window's.
    e.tipoMenu = contexto.Perfil.tipoMenu().value_or(QString());
    return e;
}

}  // namespace resumo
