/*
 * Builds the settings from which three register windows run, since each constructor only hands a
 * finished definition to the shared base. A common definition is filled first, then adjusted by
 * the registers that differ, and last given its import action, which reads the table and columns
 * already set.
 */
#include "CadastrosFolha.h"

#include "ImportacaoDaFolha.h"
#include "platform/ui/GradeNaoVinculada.h"

namespace {
// What the three registers share; the caller names the table and what differs.
DefinicaoCadastro Definicao(const char* nome, const char* titulo, const char* tabela, int tamanhoDescricao)
{
    // The title is read as UTF-8 because the callers' titles carry accents; the window and table
    // names are plain ASCII.
    DefinicaoCadastro d{QString::fromLatin1(nome), QString::fromUtf8(titulo), QString::fromLatin1(tabela),
                        QStringLiteral("Codigo"), QStringLiteral("Codigo"), 1500, 10, QString(),
                        QStringLiteral("Código Existente."), false, false, true};
    // Blanks typed around a code are dropped at once, so the row stored and the row shown
    // agree, and later changes and deletes find it.
    d.normalizaCodigo = [](const QString& t) { return t.trimmed(); };
    d.recusaDuplicadoAoDigitar = true;
    d.larguraDescricao = 9900;
    d.tamanhoDescricao = tamanhoDescricao;
    d.avisosVazios = {QStringLiteral("Informe o Código."), QStringLiteral("Informe a Descrição.")};
    d.codigoCinza = true;
    d.colunasFixas = 2;
    d.erroCelula = QStringLiteral("Erro ao tentar validar celulas.");
    d.contextoAjuda = 10027;
    d.nomeImportar = "cmdImportar";
    d.legendaImportar = "&Importar do Bimestre Anterior";
    d.importarPrimeiro = true;
    d.largura = 820;
    return d;
}

// The carry-over copies every column of the register but its bimester, codes unchanged.
DefinicaoCadastro ComCopia(DefinicaoCadastro d)
{
    // The column list is fixed here, so a type column set after this call would be left out of the
    // import.
    QStringList colunas{d.campoCodigo, QStringLiteral("Descricao")};
    if (d.colunaCodigo) colunas << d.colunaCodigo->campo;
    // The captured settings stay a template: each run copies them and binds the reload to the
    // window being imported into.
    d.importa = [copia = ImportacaoDaFolha(d.tabela, colunas)](CadastroBimestral& j) {
        auto importacao = copia;
        importacao.recarrega = [&j] { j.PreencheGrid(); };
        comum::ImportaDoBimestreAnterior(j.contexto(), importacao, j.GridAnexo->itemCount());
    };
    return d;
}

DefinicaoCadastro Cargos()
{
    auto d = Definicao("frmAnexo27Cargo", "Anexo 27 - FUNDEF - Cargo", "tabAnexo27Cargo", 60);
    // The type column's 3000 comes out of the description: 6900 + 3000 = the shared 9900.
    d.larguraDescricao = 6900;
    d.avisosVazios << QStringLiteral("Informe o Tipo de Cargo.");
    d.colunaCodigo = ColunaCodigoCadastro{QStringLiteral("CodTipoCargo"), QStringLiteral("Tipo Cargo"), 3000, 100, 2,
                                          QStringLiteral("tabAnexo27TipoCargo"), QStringLiteral("Consulta - Tipo de Cargo"),
                                          QStringLiteral("Código do Tipo de Cargo Inexistente!")};
    d.largura = 1000;
    return ComCopia(d);
}

DefinicaoCadastro Niveis()
{
    auto d = Definicao("frmAnexo27NivelFuncional", "Anexo 27 - FUNDEB - Nível Funcional", "tabAnexo27NivelFuncional", 40);
    d.tamanhoCodigo = 6;
    // Replaces the shared trimming, so "7" and "0007" become the same code.
    d.normalizaCodigo = CodigoNivelFuncional;
    return ComCopia(d);
}
}  // namespace

// Trimming must come before the padding: "7 " would otherwise give "007 " instead of "0007".
QString CodigoNivelFuncional(const QString& digitado) { return (QStringLiteral("0000") + digitado.trimmed()).right(4); }

frmAnexo27Cargo::frmAnexo27Cargo(QWidget* pai) : CadastroBimestral(Cargos(), pai) {}

frmAnexo27Lotacao::frmAnexo27Lotacao(QWidget* pai)
    : CadastroBimestral(ComCopia(Definicao("frmAnexo27Lotacao", "Anexo 27  - FUNDEB - Lotação", "tabAnexo27Lotacao", 60)),
                        pai)
{
}

frmAnexo27NivelFuncional::frmAnexo27NivelFuncional(QWidget* pai) : CadastroBimestral(Niveis(), pai) {}
