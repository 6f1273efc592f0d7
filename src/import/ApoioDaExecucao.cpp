/*
 * Caches per run what an importer would otherwise redo for each line: prepared statements, next
 * keys and the open bimester. Statements, keys and the bimester go through confereExecucao first,
 * which drops them when the run's series number changes. The text conversions depend on no run and
 * write into one buffer per field, so converting a field again can overwrite the view given
 * before.
 */
#include "ApoioDaExecucao.h"

#include "ConsultasDaExecucao.h"
#include "ExecucaoImportacao.h"
#include "core/EstadoTrabalho.h"
#include "platform/base/Cp1252.h"

#include <stdexcept>

namespace importacao {

void ApoioDaExecucao::confereExecucao(const ExecucaoImportacao& e)
{
    // The pointers in instrucoes_ lead to statements obtained from the run, so they must not be
    // used once the series differs.
    if (e.serie() == serie_) return;
    serie_ = e.serie();
    instrucoes_ = {};
    chaves_ = {};
    bimestre_ = estado().BimReferencia.toUtf8();
}

QByteArrayView ApoioDaExecucao::bimestre(ExecucaoImportacao& e)
{
    confereExecucao(e);
    return bimestre_;
}

plataforma::db::InstrucaoPreparada& ApoioDaExecucao::instrucao(ExecucaoImportacao& e, int qual, const QString& sql)
{
    if (qual < 0 || qual >= Instrucoes) throw std::logic_error("instrução do importador fora da tabela");
    confereExecucao(e);
    plataforma::db::InstrucaoPreparada*& st = instrucoes_[size_t(qual)];
    if (!st) st = &e.instrucao(sql);
    return *st;
}

qint64 ApoioDaExecucao::proximaChave(ExecucaoImportacao& e, int qual, const char* tabela, const char* coluna)
{
    if (qual < 0 || qual >= Tabelas) throw std::logic_error("tabela numerada do importador fora da tabela");
    confereExecucao(e);
    std::optional<qint64>& c = chaves_[size_t(qual)];
    // With 41 as the largest stored key, the first call gives 42 and the next 43 without a query.
    // The count advances even if the row is then not written.
    c = c ? *c + 1 : ProximaChave(e, tabela, coluna);
    return *c;
}

std::string& ApoioDaExecucao::apoio(int campo)
{
    if (campo < 0 || campo >= Campos) throw std::logic_error("campo do importador fora da tabela");
    return utf8_[size_t(campo)];
}

QByteArrayView ApoioDaExecucao::utf8(const RegistroLido& r, int campo) { return plataforma::emUtf8(r.bytes(campo), apoio(campo)); }

QByteArrayView ApoioDaExecucao::utf8Aparado(const RegistroLido& r, int campo)
{
    return plataforma::emUtf8(r.bytesAparados(campo), apoio(campo));
}

QByteArrayView ApoioDaExecucao::utf8SemApostrofo(const RegistroLido& r, int campo)
{
    const QByteArrayView b = r.bytes(campo);
    if (!b.contains('\'')) return utf8(r, campo);
    // "´" is 0xB4 in Windows-1252.
    std::string& saida = apoio(campo);  // checks the field's position
    std::string& t = cp1252_[size_t(campo)];
    // The swap is made on a copy in Windows-1252, where both characters take one byte; in UTF-8
    // "´" takes two and the text would grow.
    t.assign(b.data(), size_t(b.size()));
    for (char& c : t)
        if (c == '\'') c = char(0xB4);
    return plataforma::emUtf8(t, saida);
}

}  // namespace importacao
