#pragma once
// What kind of body is open, asked in one place. A body's kind has three separate signals,
// each used by its own rules, and this is where they are read and told apart:
// - the body code (`CodigoOrgao`): its first letter ("P" municipal executive, "C" municipal
//   legislature, "G" state executive, "I" indirect administration, also "D", "J", "L") picks
//   the municipal or the state rows of the charts and several layouts; a few whole codes have
//   rules of their own ("G001", the state government);
// - `tabOrgaos.TipoMenu`, one letter: the annexes due, the quadrimester or semester layouts of
//   the fiscal statements and several limits;
// - `tabOrgaos.esfera` ("M" municipal): the Anexo 40 item and the report charts.
// A window reads the profile once, when it opens (ContextoOrgao), and keeps it; routines that
// act outside a window read it when they act (PerfilOrgao::atual()).
//
// Letters are compared as stored, with case: a code "p001" is not a municipal executive.
#include "platform/db/Banco.h"

#include <QString>
#include <array>
#include <exception>
#include <optional>

class PerfilOrgao {
public:
    // The flags of the annexes due, as CarregaAnexosBimestre numbers them (AnexosObrigatorios.h).
    using Devidos = std::array<short, 45>;

    PerfilOrgao() = default;
    // Reads the row of `tabOrgaos` whose `Codigo` is `codigo` without surrounding blanks. It never
    // throws: a body without its row, or a database that cannot be read, gives a profile that is
    // not cadastrado(), whose exigeCadastro() throws.
    static PerfilOrgao le(const plataforma::db::Banco& banco, const QString& codigo, const Devidos& devidos = {});
    // The open body's profile, read now from the working state (database, code, annexes due).
    static PerfilOrgao atual();

    // The body code as the working state holds it (not trimmed).
    const QString& codigo() const { return codigo_; }
    // `tabOrgaos.descricao`; empty when the body has no row.
    const QString& nome() const { return nome_; }
    // `TipoMenu` and `esfera` as stored; nullopt for a Null value or a body without its row.
    const std::optional<QString>& tipoMenu() const { return tipoMenu_; }
    const std::optional<QString>& esfera() const { return esfera_; }

    // The body has its row in `tabOrgaos`.
    bool cadastrado() const { return cadastrado_; }
    // Throws when it has not: the database's own failure when it could not be read, otherwise
    // ErroBanco SemRegistroAtual "Nenhum registro atual." (what reading a field of the missing
    // row gave).
    void exigeCadastro() const;
    // Throws the database's failure when the row could not be read at all (a body without its
    // row is no failure here).
    void exigeLeitura() const;

    // ---- the body code
    // First letter "P": the municipal executive (the municipal rows of the charts).
    bool executivoMunicipal() const { return codigo_.startsWith(u'P'); }
    // First letter "G": a state executive body.
    bool executivoEstadual() const { return codigo_.startsWith(u'G'); }
    // Exactly "G001" (blanks count): the state government, with the state layout of Anexo 11.
    bool governoDoEstado() const { return codigo_ == u"G001"; }
    // First letter "C": a municipal chamber.
    bool camaraMunicipal() const { return codigo_.startsWith(u'C'); }
    // First letter "C" or "L": a legislature (municipal chamber or state assembly and its court).
    bool legislativo() const { return camaraMunicipal() || codigo_.startsWith(u'L'); }
    // First letter "I": an indirect-administration body.
    bool administracaoIndireta() const { return codigo_.startsWith(u'I'); }
    // The sphere of the chart rows (revenue codes, Anexo 03 lines) this body uses besides the
    // common "EM" ones: "M" for the municipal executive, "E" for every other body.
    QString esferaDosCatalogos() const { return executivoMunicipal() ? QStringLiteral("M") : QStringLiteral("E"); }

    // ---- `TipoMenu`
    // The kind is one of `letras` (a Null or empty kind, or one of several letters, is none).
    bool tipoMenuEm(const char* letras) const;
    // Anexos 16 and 17 (window and report) in the quadrimester layout: kind "A" or "F", or no
    // kind at all (Null); every other kind, an empty text included, reports by semester.
    // Throws as exigeCadastro() for a body without its row, which cannot tell.
    bool leiauteQuadrimestral() const;

    // ---- `esfera`
    // Exactly "M" (a lower-case "m" or Null is not).
    bool esferaMunicipal() const { return esfera_ && *esfera_ == u"M"; }

    // ---- annexes due in the open bimester
    const Devidos& anexosObrigatorios() const { return devidos_; }
    // Flag `indice` is set (index numbering of AnexosObrigatorios.h).
    bool devido(int indice) const { return indice >= 0 && indice < int(devidos_.size()) && devidos_[size_t(indice)] == 1; }

private:
    QString codigo_;
    QString nome_;
    std::optional<QString> tipoMenu_;
    std::optional<QString> esfera_;
    bool cadastrado_ = false;
    std::exception_ptr falha_;
    Devidos devidos_{};
};
