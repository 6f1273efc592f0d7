// The body's profile: each predicate against the three signals it is made of (code, TipoMenu,
// esfera), on the catalogue rows the empty database ships and on rows changed to the edge values.
#include "core/PerfilOrgao.h"
#include "platform/db/ErroBanco.h"
#include "support/OrgaoDeTeste.h"

#include <optional>

using plataforma::db::ErroBanco;
using plataforma::db::Valor;

namespace {
// A row value the case writes over the shipped one: "-" keeps it, nullptr writes Null.
struct Sobrescreve {
    const char* texto = "-";
    bool mantem() const { return texto && QByteArray(texto) == "-"; }
    Valor valor() const { return texto ? Valor(QString::fromUtf8(texto)) : Valor(); }
};
}  // namespace

class PerfilOrgaoTeste : public OrgaoDeTeste {
protected:
    void SetUp() override
    {
        OrgaoDeTeste::SetUp();
        abreBimestre(QStringLiteral("P001"), QStringLiteral("201204"));
    }
};

TEST_F(PerfilOrgaoTeste, PredicadosPorCodigoTipoEEsfera)
{
    struct Caso {
        const char* codigo;
        Sobrescreve tipo, esfera;
        bool execMunicipal, execEstadual, governo, legislativo, indireta;
        const char* esferaCatalogos;
        bool quadrimestral, esferaMunicipal;
    };
    const Caso casos[] = {
        // codigo  TipoMenu     esfera       P      G      G001   C/L    I      cat  quad   M
        {"P001", {}, {}, true, false, false, false, false, "M", true, true},          // kind A
        {"P003", {}, {}, true, false, false, false, false, "M", false, true},         // kind C
        {"G001", {}, {}, false, true, true, false, false, "E", true, false},          // kind F
        {"G001 ", {}, {}, false, true, false, false, false, "E", true, false},        // blanks count in the code
        {"C001", {}, {}, false, false, false, true, false, "E", false, true},         // kind B
        {"L002", {}, {}, false, false, false, true, false, "E", false, false},        // kind J
        {"I001", {}, {}, false, false, false, false, true, "E", false, true},         // kind E
        {"p001", {}, {}, false, false, false, false, false, "E", true, true},         // lower case is no P
        {"I002", {nullptr}, {nullptr}, false, false, false, false, true, "E", true, false},  // Null kind: quadrimester
        {"I003", {""}, {"m"}, false, false, false, false, true, "E", false, false},          // empty kind: semester
        {"D005", {"AF"}, {"M "}, false, false, false, false, false, "E", false, false},      // two letters are no kind
    };
    for (const Caso& c : casos) {
        const QString codigo = QString::fromLatin1(c.codigo);
        SCOPED_TRACE(c.codigo);
        if (!c.tipo.mantem())
            estado().BancoOrgao.executa(QStringLiteral("UPDATE tabOrgaos SET TipoMenu = ? WHERE Codigo = ?"),
                                        {c.tipo.valor(), codigo.trimmed()});
        if (!c.esfera.mantem())
            estado().BancoOrgao.executa(QStringLiteral("UPDATE tabOrgaos SET esfera = ? WHERE Codigo = ?"),
                                        {c.esfera.valor(), codigo.trimmed()});
        const PerfilOrgao p = PerfilOrgao::le(estado().BancoOrgao, codigo);
        EXPECT_TRUE(p.cadastrado());
        EXPECT_EQ(p.codigo(), codigo);
        EXPECT_EQ(p.executivoMunicipal(), c.execMunicipal);
        EXPECT_EQ(p.executivoEstadual(), c.execEstadual);
        EXPECT_EQ(p.governoDoEstado(), c.governo);
        EXPECT_EQ(p.legislativo(), c.legislativo);
        EXPECT_EQ(p.camaraMunicipal(), c.legislativo && codigo.startsWith(u'C'));
        EXPECT_EQ(p.administracaoIndireta(), c.indireta);
        EXPECT_EQ(p.esferaDosCatalogos(), QString::fromLatin1(c.esferaCatalogos));
        EXPECT_EQ(p.leiauteQuadrimestral(), c.quadrimestral);
        EXPECT_EQ(p.esferaMunicipal(), c.esferaMunicipal);
    }
}

TEST_F(PerfilOrgaoTeste, LeORegistroDoOrgaoEOsAnexosDevidos)
{
    PerfilOrgao::Devidos devidos{};
    devidos[3] = 1;
    devidos[44] = 1;
    const PerfilOrgao p = PerfilOrgao::le(estado().BancoOrgao, QStringLiteral("P003"), devidos);
    EXPECT_EQ(p.nome(), QStringLiteral("PREFEITURA MUNICIPAL DE SERRA AZUL"));
    EXPECT_EQ(p.tipoMenu(), std::optional<QString>(QStringLiteral("C")));
    EXPECT_EQ(p.esfera(), std::optional<QString>(QStringLiteral("M")));
    EXPECT_TRUE(p.tipoMenuEm("ACF"));
    EXPECT_FALSE(p.tipoMenuEm("EG"));
    EXPECT_TRUE(p.devido(3));
    EXPECT_TRUE(p.devido(44));
    EXPECT_FALSE(p.devido(4));
    EXPECT_FALSE(p.devido(45));
    EXPECT_FALSE(p.devido(-1));

    // A window's context takes the open body's profile and the flags of the working state.
    estado().AnexosObrigatorios[12] = 1;
    const ContextoOrgao c = ContextoOrgao::atual();
    EXPECT_EQ(c.Perfil.codigo(), QStringLiteral("P001"));
    EXPECT_EQ(c.Perfil.nome(), QStringLiteral("PREFEITURA MUNICIPAL DE AURORA DO LESTE"));
    EXPECT_TRUE(c.Perfil.devido(12));
    // ... and keeps it when the state moves on.
    estado().CodigoOrgao = QStringLiteral("G001");
    estado().AnexosObrigatorios[12] = 0;
    EXPECT_TRUE(c.Perfil.executivoMunicipal());
    EXPECT_TRUE(c.Perfil.devido(12));
}

TEST_F(PerfilOrgaoTeste, SemRegistroNaoDizOLeiaute)
{
    const auto falha = [](const PerfilOrgao& p) -> QString {
        try {
            (void)p.leiauteQuadrimestral();
        } catch (const ErroBanco& e) {
            return QString::number(e.numero()) + u' ' + e.descricao();
        }
        return QStringLiteral("sem erro");
    };
    // A code the catalogue does not know: the code's own rules still answer.
    const PerfilOrgao semLinha = PerfilOrgao::le(estado().BancoOrgao, QStringLiteral("P999"));
    EXPECT_FALSE(semLinha.cadastrado());
    EXPECT_TRUE(semLinha.executivoMunicipal());
    EXPECT_FALSE(semLinha.esferaMunicipal());
    EXPECT_FALSE(semLinha.tipoMenu().has_value());
    EXPECT_EQ(falha(semLinha), QStringLiteral("3021 Nenhum registro atual."));

    // A database that cannot be read reports its own failure when the row is needed.
    plataforma::db::Banco fechado;
    const PerfilOrgao semBanco = PerfilOrgao::le(fechado, QStringLiteral("P001"));
    EXPECT_FALSE(semBanco.cadastrado());
    EXPECT_TRUE(falha(semBanco).startsWith(QStringLiteral("%1 ").arg(int(ErroBanco::BancoFechado)))) << falha(semBanco).toStdString();
}
