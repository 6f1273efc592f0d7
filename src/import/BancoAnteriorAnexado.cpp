#include "BancoAnteriorAnexado.h"

BancoAnteriorAnexado::BancoAnteriorAnexado(const plataforma::db::Banco& banco, const QString& caminho) : banco_(banco)
{
    banco_.anexa(caminho, Alias, true);
}

BancoAnteriorAnexado::~BancoAnteriorAnexado()
{
    try {
        banco_.desanexa(Alias);
    } catch (...) {
        // The connection may be gone already; nothing is left attached to it then.
    }
}
