/*
 * Reads one body's row into a profile and puts off any failure until a rule needs the data.
 * Reading returns a profile even when the row is absent or the database fails, and the exige
 * methods turn that state into an exception.
 */
#include "PerfilOrgao.h"

#include "platform/db/ErroBanco.h"
#include "platform/db/Recordset.h"

using plataforma::db::ErroBanco;

PerfilOrgao PerfilOrgao::le(const plataforma::db::Banco& banco, const QString& codigo, const Devidos& devidos)
{
    PerfilOrgao p;
    p.codigo_ = codigo;
    p.devidos_ = devidos;
    try {
        auto rs = banco.consulta(QStringLiteral("SELECT descricao, TipoMenu, esfera FROM tabOrgaos WHERE Codigo = ?"),
                                 {codigo.trimmed()});
        if (rs.eof()) return p;
        // NULL stays apart from an empty text, because leiauteQuadrimestral treats a NULL menu
        // type as a case of its own.
        const auto texto = [&](int i) -> std::optional<QString> {
            const auto& v = rs.campo(i);
            return v.ehNulo() ? std::nullopt : std::optional<QString>(v.paraTexto());
        };
        p.nome_ = rs.campo(0).paraTexto();
        p.tipoMenu_ = texto(1);
        p.esfera_ = texto(2);
        // Set last, so a failure while reading the fields leaves the body unregistered.
        p.cadastrado_ = true;
    } catch (...) {
        // A closed or unreadable database: the profile says nothing, and a rule that needs
        // the row reports this failure (exigeCadastro).
        p.falha_ = std::current_exception();
    }
    return p;
}

void PerfilOrgao::exigeCadastro() const
{
    if (cadastrado_) return;
    if (falha_) std::rethrow_exception(falha_);
    throw ErroBanco(ErroBanco::SemRegistroAtual, QStringLiteral("Nenhum registro atual."));
}

void PerfilOrgao::exigeLeitura() const
{
    // Unlike exigeCadastro, a body without a row passes here.
    if (falha_) std::rethrow_exception(falha_);
}

bool PerfilOrgao::tipoMenuEm(const char* letras) const
{
    // Exactly one letter, case included: for "AF", "A" matches, while "a", "AF" and an empty text
    // do not.
    return tipoMenu_ && tipoMenu_->size() == 1 && QLatin1String(letras).contains(tipoMenu_->at(0));
}

bool PerfilOrgao::leiauteQuadrimestral() const
{
    exigeCadastro();
    return !tipoMenu_ || tipoMenuEm("AF");
}
