#include "CelulasFolha.h"

#include "core/Conversoes.h"
#include "core/CpfCnpj.h"
#include "platform/ui/GradeNaoVinculada.h"

void TeclaCpf(int& tecla)
{
    if (tecla == 8 || tecla == 13 || (tecla >= '0' && tecla <= '9')) return;
    tecla = 0;
}

void SoDigitosNaCelula(plataforma::ui::GradeNaoVinculada* grade, int coluna)
{
    const QString texto = TextoCampo(grade->valor(coluna));
    QString digitos;
    for (const QChar ch : texto)
        if (ch >= u'0' && ch <= u'9') digitos += ch;
    if (digitos != texto) grade->setValor(coluna, digitos);
}

QString CpfGuardado(const QString& celula)
{
    if (celula.size() != 14) return celula;
    const QString digitos = FormataCpfCnpj(celula, false);
    return digitos.isEmpty() ? celula : digitos;
}

QString CpfComMascaraSql(const QString& c)
{
    return QStringLiteral("CASE WHEN length(%1) = 11 AND %1 NOT GLOB '*[^0-9]*' THEN substr(%1, 1, 3) || '.' || "
                          "substr(%1, 4, 3) || '.' || substr(%1, 7, 3) || '-' || substr(%1, 10, 2) ELSE %1 END")
        .arg(c);
}

void TeclaDataDigitada(plataforma::ui::GradeNaoVinculada* grade, int& tecla)
{
    if (tecla == 8) return;
    BloqueiaApostrofo(tecla);
    TeclaNumero(tecla);
    const int c = grade->coluna();
    const QString barra = IncluiBarraData(TextoCampo(grade->valor(c)));
    if (!barra.isEmpty()) grade->setValor(c, barra);
}
