/*
 * Builds the list of annexes in memory: for each one its flag index, tables, windows, reports and
 * help context. monta() starts nearly all entries from simples(), which derives the names from the
 * number, and then replaces the fields that break the pattern. Names that depend on the kind of
 * body are stored as both choices and resolved later by EscolhaPorPerfil::para(), so one list
 * serves every profile. CatalogoAnexos() builds it once, and the AnexoDoCatalogo() lookups return
 * pointers into it.
 */
#include "CatalogoAnexos.h"

#include "PerfilOrgao.h"

namespace {

using Q = EscolhaPorPerfil::Quando;
using L = LinhasCopiadas;

// The empty alternative is what makes todas() list a single name.
EscolhaPorPerfil uma(const char* nome) { return {QString::fromLatin1(nome), {}, Q::Sempre}; }
// `padrao` is the name used when the condition `quando` does not hold, `alternativa` the one when
// it does.
EscolhaPorPerfil duas(const char* padrao, const char* alternativa, Q quando)
{
    return {QString::fromLatin1(padrao), QString::fromLatin1(alternativa), quando};
}
// By default a table carries the bimester's rows and counts in the annex's figure; pass contada =
// false to keep it out of that figure.
TabelaMovimento tab(const char* nome, L linhas = L::DoBimestre, bool contada = true)
{
    return {QString::fromLatin1(nome), linhas, contada};
}
QString doisDigitos(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The help context of an annex's windows: 10000 plus the number for Anexos 02 to 37.
int ajudaDoAnexo(int numero) { return 10000 + numero; }

// An annex whose rows all live in "tabAnexoNNMovimento", with window frmAnexoNN and report
// file AnexoNN.rpt.
AnexoCatalogo simples(int numero, int indice, QStringList catalogos = {})
{
    // `numero` makes the names and `indice` is the position among the flags of
    // estado().AnexosObrigatorios. They part after 22A, because 22B takes a position of its own:
    // Anexo 24 has index 25.
    const QString nn = doisDigitos(numero);
    AnexoCatalogo a;
    a.numero = nn;
    a.indice = indice;
    a.numeroLista = numero;
    a.movimento = {{QStringLiteral("tabAnexo%1Movimento").arg(nn)}};
    a.catalogos = std::move(catalogos);
    a.janelas = {{QStringLiteral("frmAnexo") + nn, {}, Q::Sempre}};
    a.relatorios = {{QStringLiteral("Anexo%1.rpt").arg(nn), {}, Q::Sempre}};
    a.contextoAjuda = ajudaDoAnexo(numero);
    return a;
}

QList<AnexoCatalogo> monta()
{
    QList<AnexoCatalogo> c;
    {
        // Built from an empty entry, since none of its tables, windows or reports follow the
        // tabAnexoNN, frmAnexoNN and AnexoNN.rpt pattern.
        AnexoCatalogo a;
        a.numero = QStringLiteral("01");
        a.indice = a.numeroLista = 1;
        a.movimento = {tab("tabReceitaMovimento"), tab("tabFonte"), tab("tabInstitucional"), tab("tabProjeto"),
                       tab("tabPrograma"), tab("tabDespesaMovimento")};
        a.catalogos = {"tabReceitaCodigoNovo", "tabDespesaCategoriaEconomica", "tabDespesaGrupoDespesa",
                       "tabDespesaModalidadeAplicacao", "tabDespesaElementoDespesa"};
        a.janelas = {uma("frmAnexo1R"), uma("frmAnexo1D")};
        a.relatorios = {uma("Anexo1R.rpt"), uma("Anexo1R_PadraoSTN.rpt"), uma("Anexo1D.rpt")};
        a.contextoAjuda = 10001;
        c << a;
    }
    {
        AnexoCatalogo a = simples(2, 2, {"tabDespFuncFuncao", "tabDespFuncSubFuncao"});
        // Only the table breaks the pattern; the window frmAnexo02 and the report Anexo02.rpt stay
        // as simples() made them.
        a.movimento = {tab("tabDespFuncMovimento")};
        c << a;
    }
    {
        AnexoCatalogo a = simples(3, 3, {"tabAnexo03Campos"});
        // The one movement table whose rows are chosen by the MesesAnexo03 rule instead of by
        // bimester.
        a.movimento = {tab("tabAnexo03Movimento", L::MesesAnexo03)};
        c << a;
    }
    c << simples(4, 4, {"tabAnexo04Campos"}) << simples(5, 5, {"tabAnexo05Campos"})
      << simples(6, 6, {"tabAnexo06Campos"}) << simples(7, 7, {"tabAnexo07Poderes"})
      << simples(8, 8, {"tabAnexo08Campos"}) << simples(9, 9) << simples(10, 10, {"tabAnexo10Campos"});
    {
        // The state government keeps its own layout of the window; the report's state layout
        // serves every state executive body.
        AnexoCatalogo a = simples(11, 11, {"tabAnexo11Campos", "tabAnexo11Campos_06", "tabAnexo11MunCampos"});
        a.janelas = {duas("frmAnexo11_mun", "frmAnexo11", Q::GovernoDoEstado)};
        // The two conditions are separate: a body that is executivoEstadual() but not
        // governoDoEstado() gets the window frmAnexo11_mun with the report Anexo11est.rpt.
        a.relatorios = {duas("Anexo11.rpt", "Anexo11est.rpt", Q::ExecutivoEstadual)};
        c << a;
    }
    {
        AnexoCatalogo a = simples(12, 12, {"tabAnexo12Campos", "tabAnexo12CamposMun"});
        // Here the municipal layout is the alternative, while in Anexo 11 the municipal window is
        // the default.
        a.relatorios = {duas("Anexo12.rpt", "Anexo12Mun.rpt", Q::ExecutivoMunicipal)};
        c << a;
    }
    {
        AnexoCatalogo a = simples(13, 13, {"tabAnexo13Modalidade", "tabAnexo13BaseLegal"});
        // The assignment replaces the list from simples(), so tabAnexo13Movimento has to be named
        // again to stay in it.
        a.movimento = {tab("tabAnexo13Aditivos"), tab("tabAnexo13ItensMovimento"), tab("tabAnexo13Movimento"),
                       tab("tabAnexo13Contratos")};
        a.relatorios = {uma("Anexo13b.rpt"), uma("Anexo13c.rpt")};
        c << a;
    }
    {
        AnexoCatalogo a = simples(14, 14);
        a.movimento = {tab("tabAnexo14Anulacoes"), tab("tabAnexo14Pagamentos"), tab("tabAnexo14Movimento"),
                       tab("tabAnexo14AnulacaoPagamento")};
        a.relatorios = {uma("Anexo14.rpt"), uma("Anexo14P.rpt"), uma("Anexo14A.rpt"), uma("Anexo14AP.rpt")};
        c << a;
    }
    c << simples(15, 15);
    for (int n : {16, 17}) {
        // Bodies that report by quadrimester, and the others by semester.
        AnexoCatalogo a = simples(n, n, {QStringLiteral("tabAnexo%1Campos").arg(n)});
        const QString nn = QString::number(n);
        // These names are made at run time, so the three fields are filled directly instead of
        // through duas(). A quadrimester body gets frmAnexo16, any other frmAnexo16mn.
        a.janelas = {{QStringLiteral("frmAnexo") + nn, QStringLiteral("frmAnexo%1mn").arg(nn), Q::Semestral}};
        a.relatorios = {{QStringLiteral("Anexo%1.rpt").arg(nn), QStringLiteral("Anexo%1mn.rpt").arg(nn), Q::Semestral}};
        c << a;
    }
    c << simples(18, 18, {"tabAnexo18Campos"}) << simples(19, 19) << simples(20, 20);
    {
        AnexoCatalogo a = simples(21, 21);
        a.movimento = {tab("tabAnexo21Aditivos"), tab("tabAnexo21Movimento"), tab("tabAnexo21Execucao")};
        a.relatorios = {uma("Anexo21.rpt"), uma("Anexo21A.rpt"), uma("Anexo21E.rpt")};
        c << a;
    }
    {
        AnexoCatalogo a = simples(22, 22);
        // Replaces the "22" from simples(), so a lookup of the text "22" finds no entry;
        // numeroLista stays 22 for both 22A and 22B.
        a.numero = QStringLiteral("22A");
        a.movimento = {tab("tabAnexo22aMovimento")};
        a.janelas = {uma("frmAnexo22a")};
        a.relatorios = {uma("Anexo22A.rpt")};
        c << a;
    }
    {
        AnexoCatalogo a = simples(22, 23, {"tabAnexo22bCampos"});
        a.numero = QStringLiteral("22B");
        a.movimento = {tab("tabAnexo22bMovimento")};
        a.janelas = {uma("frmAnexo22b")};
        // The report without a letter belongs to 22B; 22A prints Anexo22A.rpt.
        a.relatorios = {uma("Anexo22.rpt")};
        // Clears the 10022 that simples() derived, which 22A already uses.
        a.contextoAjuda = 0;
        c << a;
    }
    {
        AnexoCatalogo a = simples(23, 24);
        a.movimento = {tab("tabAnexo23Obras"), tab("tabAnexo23Contratadas"), tab("tabAnexo23Acompanhamentos"),
                       tab("tabAnexo23Aditivos"), tab("tabAnexo23Fotos")};
        a.relatorios = {uma("Anexo23Obras.rpt"), uma("Anexo23ObraAcomp.rpt")};
        c << a;
    }
    c << simples(24, 25);
    {
        AnexoCatalogo a = simples(25, 26, {"tabAnexo25BaseLegal"});
        a.movimento = {tab("tabAnexo25PrestacaoContas"), tab("tabAnexo25Movimento")};
        a.relatorios = {uma("Anexo25.rpt"), uma("Anexo25P.rpt")};
        c << a;
    }
    {
        AnexoCatalogo a = simples(26, 27);
        a.movimento = {tab("tabAnexo26Extratos")};
        c << a;
    }
    {
        AnexoCatalogo a = simples(27, 28);
        a.movimento = {tab("tabAnexo27Movimento"), tab("tabAnexo27Cargo"), tab("tabAnexo27Lotacao"),
                       tab("tabAnexo27NivelFuncional"), tab("tabAnexo27Pessoal")};
        // todasAsJanelas() keeps this order, so frmAnexo27Pessoal comes before frmAnexo27.
        a.janelas = {uma("frmAnexo27Pessoal"), uma("frmAnexo27"), uma("frmAnexo27Cargo"), uma("frmAnexo27Lotacao"),
                     uma("frmAnexo27NivelFuncional")};
        a.relatorios = {uma("Anexo27c.rpt")};
        c << a;
    }
    {
        AnexoCatalogo a = simples(28, 29);
        a.movimento = {tab("tabAnexo28Aquisicao"), tab("tabAnexo28Locacao"), tab("tabAnexo28Cessao"),
                       tab("tabAnexo28Veiculo")};
        a.relatorios = {uma("Anexo28Aquisicao.rpt"), uma("Anexo28Cessao.rpt"), uma("Anexo28Locacao.rpt")};
        c << a;
    }
    c << simples(29, 30, {"tabAnexo29Campos"}) << simples(30, 31, {"tabAnexo30Campos"})
      << simples(31, 32, {"tabAnexo31Campos"}) << simples(32, 33) << simples(33, 34);
    {
        AnexoCatalogo a = simples(34, 35, {"tabAnexo34Campos"});
        a.movimento = {tab("tabAnexo34Movimento"), tab("tabAnexo34MovimentoProjecao")};
        c << a;
    }
    c << simples(35, 36) << simples(36, 37) << simples(37, 38);
    {
        // No menu opens its window and no report prints it.
        AnexoCatalogo a = simples(38, 39);
        // simples() has already filled in a window and a report, so both lists must be emptied.
        a.janelas.clear();
        a.relatorios.clear();
        a.contextoAjuda = 0;
        c << a;
    }
    {
        AnexoCatalogo a = simples(39, 40);
        // The 10000-plus-number rule stops at Anexo 37; the window and report names still follow
        // the pattern.
        a.contextoAjuda = 0;
        c << a;
    }
    {
        // Anexo 40 sends its law of creation whole, every bimester's rows; its figure is the
        // count of the persons in charge alone.
        AnexoCatalogo a = simples(40, 41);
        a.movimento = {tab("tabAnexo40ConsideracaoCI", L::DoBimestre, false), tab("tabAnexo40LeiCriacaoCI", L::Todas, false),
                       tab("tabAnexo40ResponsavelCI")};
        // Not 10040, which simples() would give: that context belongs to Anexo 42.
        a.contextoAjuda = 10039;
        c << a;
    }
    {
        // Anexo 42 likewise counts only its managers.
        AnexoCatalogo a = simples(42, 43, {"tabAnexo42Natureza"});
        a.movimento = {tab("tabAnexo42UnidadeGestora", L::DoBimestre, false),
                       tab("tabAnexo42UnidadeOrcamentaria", L::DoBimestre, false), tab("tabAnexo42ResponsavelGestor")};
        a.contextoAjuda = 10040;
        c << a;
    }
    return c;
}

}  // namespace

// Returns a reference to a member, valid as long as this object; for catalogue entries that is the
// whole run.
const QString& EscolhaPorPerfil::para(const PerfilOrgao& perfil) const
{
    switch (quando) {
    case Quando::Sempre: return padrao;
    case Quando::GovernoDoEstado: return perfil.governoDoEstado() ? alternativa : padrao;
    case Quando::ExecutivoEstadual: return perfil.executivoEstadual() ? alternativa : padrao;
    case Quando::ExecutivoMunicipal: return perfil.executivoMunicipal() ? alternativa : padrao;
    // The test is the reverse of the cases above: the profile is asked about quadrimesters, and a
    // yes selects the default name.
    case Quando::Semestral: return perfil.leiauteQuadrimestral() ? padrao : alternativa;
    }
    return padrao;
}

// Both names whatever the profile, for callers that need every possible one.
QStringList EscolhaPorPerfil::todas() const
{
    return alternativa.isEmpty() ? QStringList{padrao} : QStringList{padrao, alternativa};
}

QStringList AnexoCatalogo::todasAsJanelas() const
{
    QStringList r;
    for (const EscolhaPorPerfil& j : janelas) r << j.todas();
    return r;
}

const QList<AnexoCatalogo>& CatalogoAnexos()
{
    // Built on the first call and never changed, so the pointers AnexoDoCatalogo() hands out stay
    // valid.
    static const QList<AnexoCatalogo> c = monta();
    return c;
}

const AnexoCatalogo* AnexoDoCatalogo(const QString& numero)
{
    QString n = numero.trimmed().toUpper();
    // Pads a one-digit number, with or without a letter, to the stored form: "4" becomes "04",
    // while " 22b " is already "22B" after the line above. Text that matches no entry, empty text
    // included, gives nullptr.
    if (n.size() == 1 || (n.size() == 2 && !n.at(1).isDigit())) n.prepend(u'0');
    for (const AnexoCatalogo& a : CatalogoAnexos())
        if (a.numero == n) return &a;
    return nullptr;
}

const AnexoCatalogo* AnexoDoCatalogo(int numero)
{
    // The number 22 alone is ambiguous and means 22A here; 22B can be reached only through the
    // text lookup. A number without an entry, such as 41, gives nullptr.
    return AnexoDoCatalogo(numero == 22 ? QStringLiteral("22A") : doisDigitos(numero));
}
