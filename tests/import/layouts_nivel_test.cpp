// The import layouts window and its documents, and the register of the older functional levels.
#include "import/DocumentosLayout.h"
#include "import/Layout.h"
#include "import/frmCadNivelFuncional.h"
#include "import/frmImpAnexo02.h"
#include "import/frmImpAnexo13.h"
#include "import/frmImpAnexo14.h"
#include "import/frmImpAnexo1D.h"
#include "import/frmImpAnexo1R.h"
#include "import/frmImpAnexo23.h"
#include "import/frmImpAnexo25.h"
#include "import/frmImpAnexo27Pessoal.h"
#include "import/frmLayoutArquivos.h"
#include "platform/base/Cp1252.h"
#include "support/Interacao.h"
#include "support/OrgaoDeTeste.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {
// Fixture for the layouts window and its documents: it starts each test with an organ's bimester
// open and finds the documents in the test's own program folder, which is why tests can delete
// one.
class Layouts : public OrgaoDeTeste {
protected:
    void SetUp() override
    {
        // The base fixture goes first, as the bimester is opened on what it sets up.
        OrgaoDeTeste::SetUp();
        abreBimestre(QStringLiteral("P901"), QStringLiteral("201203"), QStringLiteral("PMA"));
    }
    QString documento(const QString& nome) const { return programa.arquivo(QStringLiteral("Layouts/") + nome); }
};

// The RTF with its \'hh escapes turned back into the code page's bytes, as a reader sees it.
QByteArray legivel(const QByteArray& rtf)
{
    // Each escape of four characters becomes one byte, so \'e7 turns into byte E7, the ç of code
    // page 1252. Searches can then use text converted with paraCp1252.
    QByteArray r;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        // The length test makes sure both hex digits are there; a cut escape at the end of the
        // data is copied as it stands.
        if (rtf.at(i) == '\\' && i + 3 < rtf.size() && rtf.at(i + 1) == '\'') {
            r += char(rtf.mid(i + 2, 2).toInt(nullptr, 16));
            // Skips three characters and the loop's own step skips the fourth.
            i += 3;
        } else {
            r += rtf.at(i);
        }
    }
    return r;
}

// Adds to the open bimester a way to read the levels grid as plain text, so tests can compare the
// whole grid at once.
class NivelFuncional : public Layouts {
protected:
    // Gives one "code|description" string per row. The empty row for a new level therefore reads
    // "|", and it appears in the expected lists.
    QStringList grade(const frmCadNivelFuncional& j) const
    {
        QStringList r;
        for (int i = 0; i < j.grdNivel->rowCount(); ++i) {
            // The table widget returns null for a cell that was never set, so each item is tested
            // before its text is read.
            const auto* c = j.grdNivel->item(i, 0);
            const auto* d = j.grdNivel->item(i, 1);
            r << (c ? c->text() : QString()) + u'|' + (d ? d->text() : QString());
        }
        return r;
    }
};
}  // namespace

TEST_F(Layouts, ExibirSemOpcaoPedeUmaEComOpcaoAbreOSeuDocumento)
{
    frmLayoutArquivos j;
    j.show();
    ASSERT_EQ(j.opcoes.size(), 38);
    // No option is chosen yet, so the click must only ask for one and leave the shell untouched.
    clica(j.cmdExibir);
    EXPECT_EQ(dialogos.textos(), QStringList{"Informe uma opção"});
    EXPECT_EQ(dialogos.caixas().first().titulo, QStringLiteral("Tuvo"));
    EXPECT_TRUE(shell.chamadas.isEmpty());
    // Clears the first message so that the count below covers only the three openings.
    dialogos.limpa();
    // A document taken out of the folder is told; the others open, a dedicated importer's
    // (Anexo 13) like a generic one's.
    ASSERT_TRUE(QFile::remove(documento(QStringLiteral("Layout de Importação do anexo 4.doc"))));
    // The missing document comes second on purpose: the third option then shows that a failed
    // opening does not stop the window from working.
    for (const char* opcao : {"optAnexo13", "optAnexo4", "optAnexo42"}) {
        auto* o = j.findChild<QRadioButton*>(QString::fromLatin1(opcao));
        ASSERT_TRUE(o) << opcao;
        o->setChecked(true);
        clica(j.cmdExibir);
    }
    // One message for three clicks, and below only two calls to the shell: the missing document is
    // noticed before the shell is asked to open it.
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.caixas().first().texto.startsWith(QStringLiteral("Erro ao tentar Abrir Documento.\r")));
    EXPECT_TRUE(dialogos.caixas().first().texto.contains(QStringLiteral("Layout de Importação do anexo 4.doc")));
    EXPECT_EQ(shell.chamadas,
              (QList<ShellFalso::Chamada>{
                  {QStringLiteral("abreDocumento"), {documento(QStringLiteral("Layout de Importação do anexo 13(LICITAÇÕES).doc"))}},
                  {QStringLiteral("abreDocumento"), {documento(QStringLiteral("Layout de Importação do anexo 42.DOC"))}}}));
}

// Every option and routine has its document, generic and dedicated importers alike: it gives
// the header kinds the importer accepts and each field at the positions the importer cuts it.
TEST_F(Layouts, DocumentosConcordamComOsLayoutsDosImportadores)
{
    // What each dedicated importer's window reads: its layout and its header kinds.
    QHash<QString, QStringList> cabecalhos;
    {
        // The windows live only inside this block; what remains is a copy of the header kinds,
        // keyed by layout name.
        frmImpAnexo1R receita;
        frmImpAnexo1D despesa;
        frmImpAnexo02 despesaPorFuncao;
        frmImpAnexo13 licitacoes;
        frmImpAnexo14 empenhos;
        frmImpAnexo23 obras;
        frmImpAnexo25 suprimentos;
        frmImpAnexo27Pessoal fundef;
        // The windows are of different classes, so the list's type is spelt out to treat them all
        // as JanelaDedicada.
        for (const JanelaDedicada* j : std::initializer_list<const JanelaDedicada*>{
                 &receita, &despesa, &despesaPorFuncao, &licitacoes, &empenhos, &obras, &suprimentos, &fundef})
            cabecalhos.insert(j->valores().layout, j->leiaute().janela.tipos);
    }
    // Documents with an option and stand-alone ones come from two lists; joined as name and source
    // pairs, they go through the same checks.
    QList<std::pair<QString, FonteDocumento>> documentos;
    for (const DocumentoLayout& d : DocumentosLayout()) documentos.append({d.documento, d.fonte});
    for (const DocumentoAvulso& d : DocumentosAvulsos()) documentos.append({d.documento, d.fonte});
    QStringList dedicados;
    for (const auto& [nome, fonte] : documentos) {
        SCOPED_TRACE(nome.toStdString());
        const auto* layout = LayoutDoDocumento(fonte);
        ASSERT_TRUE(layout);
        // An empty name means a layout of the generic importer, which has no window of its own to
        // compare with.
        if (!fonte.dedicado.isEmpty()) {
            dedicados << fonte.dedicado;
            // An importer missing from the hash gives an empty list here, so a document that names
            // an unknown one fails if it states any header kind.
            EXPECT_EQ(cabecalhos.value(fonte.dedicado), fonte.cabecalho);
        }
        QFile f(documento(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The escapes are undone once, so that accented names can be searched for as code page
        // bytes.
        const QByteArray rtf = legivel(f.readAll());
        EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
        for (const QString& tipo : TiposDoCabecalho(fonte))
            EXPECT_TRUE(rtf.contains("\"" + plataforma::paraCp1252(tipo) + '"')) << tipo.toStdString();
        for (const auto& registro : layout->registros) {
            // Position 1 of every detail record, single-record layouts included: a file whose
            // lines leave it blank is refused ("não contém dados do Anexo07").
            const QByteArray tipo = "\\pard\\intbl Tipo\\cell\n\\pard\\intbl 1\\cell\n\\pard\\intbl 1\\cell\n"
                                    "\\pard\\intbl Tipo do registro: \"" +
                                    (layout->porTipo ? registro.tipo.toLatin1() : QByteArray("1")) + "\"\\cell";
            EXPECT_TRUE(rtf.contains(tipo)) << registro.tabela.toStdString();
            for (const auto& campo : registro.campos) {
                // A field of one position is written as a single number, a longer one as "26 a
                // 39".
                const QString posicao = campo.inicio == campo.fim ? QString::number(campo.inicio)
                                                                 : QStringLiteral("%1 a %2").arg(campo.inicio).arg(campo.fim);
                // Name, position and length are searched for as three cells in a row, so a right
                // number beside the wrong field does not pass. For positions 26 to 39 the length
                // is 39 - 26 + 1 = 14.
                const QByteArray linha = "\\pard\\intbl " + plataforma::paraCp1252(campo.nome) + "\\cell\n\\pard\\intbl " +
                                         posicao.toLatin1() + "\\cell\n\\pard\\intbl " +
                                         QByteArray::number(campo.fim - campo.inicio + 1) + "\\cell";
                EXPECT_TRUE(rtf.contains(linha)) << campo.nome.toStdString();
            }
        }
    }
    // Every dedicated importer with a document describes it.
    dedicados.removeDuplicates();
    dedicados.sort();
    // A QHash gives its keys in no fixed order; both lists are sorted so that only their contents
    // matter.
    QStringList comJanela = cabecalhos.keys();
    comJanela.sort();
    EXPECT_EQ(dedicados, comJanela);
    // The header of a file the generic importer reads, and both kinds of the commitments file.
    EXPECT_EQ(TiposDoCabecalho(DocumentosLayout().at(2).fonte), QStringList{"ANEXO03"});
    QFile empenhos(documento(QStringLiteral("Layout de Importação do anexo 14(EMPENHOS).doc")));
    ASSERT_TRUE(empenhos.open(QIODevice::ReadOnly));
    EXPECT_TRUE(legivel(empenhos.readAll()).contains(plataforma::paraCp1252(QStringLiteral("Tipo do arquivo: \"EMPENHO\" ou \"REFORÇO\""))));
}

// The documents of the dedicated importers say what each field holds, as those of the generic
// importer do: amounts in hundredths, dates dd/mm/aaaa, whole numbers, codes and their values.
TEST_F(Layouts, DocumentosDosImportadoresDedicadosDizemOQueCadaCampoLeva)
{
    // Finds the row by its first three cells and returns the text of the fourth, the one that says
    // what the field holds. A row that is not found gives an empty string, which then fails the
    // comparison.
    const auto linhaDe = [&](const QString& nome, const QString& campo, int de, int ate) {
        QFile f(documento(nome));
        // ASSERT_TRUE cannot be used here, because it returns without a value and this lambda
        // returns a string.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        const QByteArray rtf = legivel(f.readAll());
        const QByteArray inicio = "\\pard\\intbl " + plataforma::paraCp1252(campo) + "\\cell\n\\pard\\intbl " +
                                  (de == ate ? QByteArray::number(de) : QByteArray::number(de) + " a " + QByteArray::number(ate)) +
                                  "\\cell\n\\pard\\intbl " + QByteArray::number(ate - de + 1) + "\\cell\n\\pard\\intbl ";
        const qsizetype i = rtf.indexOf(inicio);
        if (i < 0) return QString();
        const qsizetype j = i + inicio.size();
        // The text runs from the end of the matched cells to the next cell mark, and is turned
        // back from the code page for comparison.
        return plataforma::deCp1252(QByteArrayView(rtf).sliced(j, rtf.indexOf("\\cell", j) - j));
    };
    const QString licitacoes = QStringLiteral("Layout de Importação do anexo 13(LICITAÇÕES).doc");
    const QString obras = QStringLiteral("Layout de Importação do anexo 23 (Obras).DOC");
    const QString centavos = QStringLiteral("Valor em centavos, sem separadores; \"-\" indica valor negativo");
    // One case for each kind of content. The names do not always tell it: "dataprazo" holds a
    // number of days, not a date. The positions also form part of the search, so a field that
    // moves makes its case fail.
    const struct {
        QString documento, campo;
        int de, ate;
        QString conteudo;
    } casos[] = {
        {licitacoes, QStringLiteral("RDC"), 268, 268, QStringLiteral("Um algarismo: 1 = SIM (RDC), 0 = NÃO; em branco: não informado (brancos nas pontas desconsiderados)")},
        {licitacoes, QStringLiteral("TipoDocumento"), 39, 39,
         QStringLiteral("Código do documento: 1 = CNPJ, 2 = CPF, 3 = RG (brancos nas pontas desconsiderados)")},
        {licitacoes, QStringLiteral("ValorLicitacao"), 254, 267, centavos + QStringLiteral("; obrigatório")},
        {licitacoes, QStringLiteral("InicioVigencia"), 97, 106, QStringLiteral("Data dd/mm/aaaa (em branco: sem data); obrigatória")},
        {QStringLiteral("Layout de Importação do anexo 25 (SUPRIMENTOS DE FUNDOS).doc"), QStringLiteral("dataprazo"), 39, 48,
         QStringLiteral("Número inteiro; Prazo em número de dias")},
        {QStringLiteral("Layout de Importação do anexo 27(Pessoal do FUNDEF).doc"), QStringLiteral("cpf"), 3, 16,
         QStringLiteral("CPF: 11 algarismos num campo de 14 posições")},
        {obras, QStringLiteral("OrcamentoBase"), 315, 328, QStringLiteral("Número no formato 1.234,56; número inteiro, sem centavos")},
        {obras, QStringLiteral("Valor_1"), 267, 280, centavos},
        {QStringLiteral("Layout de Importação do anexo 1(DESPESA).doc"), QStringLiteral("ValorEmpBimestre"), 76, 89, centavos},
    };
    // The trace names the field, since the expected texts of several cases are alike.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo.toStdString());
        EXPECT_EQ(linhaDe(c.documento, c.campo, c.de, c.ate), c.conteudo);
    }
}

// These routines open a document directly, without a chosen option. The missing one is asked for
// first, so the second call also shows that the error leaves the window usable.
TEST_F(Layouts, RotinasAvulsasAbremOSeuDocumento)
{
    frmLayoutArquivos j;
    ASSERT_TRUE(QFile::remove(documento(QStringLiteral("Layout de Importação do anexo 38(qdd).doc"))));
    j.AbreLayoutAnexo38();
    j.AbreLayoutAnexo14();
    // Only the document that exists reaches the shell; the other gives the message checked below.
    ASSERT_EQ(shell.chamadas.size(), 1);
    EXPECT_EQ(shell.chamadas.first().argumentos,
              QStringList{documento(QStringLiteral("Layout de Importação do anexo 14(EMPENHOS).doc"))});
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_TRUE(dialogos.caixas().first().texto.startsWith(QStringLiteral("Erro ao tentar Abrir Documento.\r")));
    EXPECT_TRUE(dialogos.caixas().first().texto.contains(QStringLiteral("anexo 38(qdd).doc")));
}

TEST_F(NivelFuncional, NovosNiveisGanhamOProximoCodigoDeQuatroDigitos)
{
    frmCadNivelFuncional j;
    j.show();
    // With no level registered, the grid still has its empty row.
    EXPECT_EQ(grade(j), QStringList{"|"});
    for (const char* descricao : {"  AUXILIAR ", "TÉCNICO"}) {
        // Starts a new level each time; otherwise the second save would change the level just
        // saved, whose code stays in the box.
        clica(j.cmdNovo);
        j.txtDescricao->setText(QString::fromUtf8(descricao));
        clica(j.cmdOk);
    }
    // The box shows the code given by the last save, the second level's.
    EXPECT_EQ(j.txtCod->text(), QStringLiteral("0002"));
    EXPECT_EQ(dialogos.textos(), (QStringList{"Informações registradas com sucesso.", "Informações registradas com sucesso."}));
    EXPECT_EQ(dialogos.caixas().first().titulo, QStringLiteral("Tuvo Ruvovi 2012"));
    // Blanks around a description are kept.
    EXPECT_EQ(grade(j), (QStringList{"0001|  AUXILIAR ", "0002|TÉCNICO", "|"}));

    // After 0009 comes 0010; a code typed that does not exist is not used.
    executa({"INSERT INTO tabPessoalNivelFuncional (Codigo, Descricao) VALUES ('0009', 'NOVE')"});
    // Code 0009 was put straight into the table, so the next code must come from what is stored
    // and not from the window's own count: 9 + 1 = 10, padded to 0010. The typed 0500 matches no
    // level, so the save adds one.
    j.txtCod->setText(QStringLiteral("0500"));
    j.txtDescricao->setText(QStringLiteral("DEZ"));
    clica(j.cmdOk);
    EXPECT_EQ(j.txtCod->text(), QStringLiteral("0010"));

    // Clicking a level loads it; saving changes only its description.
    j.grdNivel_Click(1);
    EXPECT_EQ(j.txtCod->text(), QStringLiteral("0002"));
    j.txtDescricao->setText(QStringLiteral("TÉCNICO II"));
    clica(j.cmdOk);
    EXPECT_EQ(j.txtCod->text(), QStringLiteral("0002"));
    // Read from the table itself, to show that the save changed 0002 in place and added no row.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Codigo, Descricao FROM tabPessoalNivelFuncional ORDER BY Codigo")),
              (QStringList{"0001|  AUXILIAR ", "0002|TÉCNICO II", "0009|NOVE", "0010|DEZ"}));
    // The empty row changes nothing.
    j.grdNivel_Click(j.grdNivel->rowCount() - 1);
    EXPECT_EQ(j.txtCod->text(), QStringLiteral("0002"));
}

TEST_F(NivelFuncional, DescricaoEmBrancoECodigoQueNaoENumeroSaoRecusados)
{
    frmCadNivelFuncional j;
    j.show();
    // A description made only of blanks counts as empty, even though blanks around other text are
    // stored.
    j.txtDescricao->setText(QStringLiteral("   "));
    clica(j.cmdOk);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas()[0].texto, QStringLiteral("Impossível gravar: \rO campo 'Descrição' não pode estar vazio."));
    EXPECT_EQ(dialogos.caixas()[0].titulo, QStringLiteral("Erro"));
    EXPECT_EQ(dialogos.caixas()[0].icone, plataforma::Icone::Informacao);
    executa({"INSERT INTO tabPessoalNivelFuncional (Codigo, Descricao) VALUES ('ABCD', 'LETRAS')"});
    // The stored code ABCD cannot be turned into a number, so no next code can be worked out and
    // the save is refused.
    j.txtDescricao->setText(QStringLiteral("OUTRO"));
    clica(j.cmdOk);
    ASSERT_EQ(dialogos.caixas().size(), 2);
    EXPECT_EQ(dialogos.caixas()[1].titulo, QStringLiteral("Erro"));
    EXPECT_EQ(dialogos.caixas()[1].icone, plataforma::Icone::Exclamacao);
    // The typed text stays in the box after the refusal, so the user does not lose it.
    EXPECT_EQ(j.txtDescricao->text(), QStringLiteral("OUTRO"));
    // The single row is the one inserted above; neither attempt stored anything.
    EXPECT_EQ(linhas(QStringLiteral("SELECT count(*) FROM tabPessoalNivelFuncional")), QStringList{"1"});
}

TEST_F(NivelFuncional, NivelEmUsoNaoSeExclui)
{
    // Level 0001 is used by a movement of bimester 200902, while the open one is 201203: use in
    // another bimester must block the removal too.
    executa({"INSERT INTO tabPessoalNivelFuncional (Codigo, Descricao) VALUES ('0001', 'USADO')",
             "INSERT INTO tabPessoalNivelFuncional (Codigo, Descricao) VALUES ('0002', 'LIVRE')",
             "INSERT INTO tabPessoalMovimento (BimReferencia, Matricula, CPF, Vinculo, Codigo_tabPessoalNivelFuncional) "
             "VALUES ('200902', '1', '11144477735', 1, '0001')"});
    frmCadNivelFuncional j;
    j.show();
    clica(j.cmdExcluir);  // nothing chosen: nothing happens
    EXPECT_TRUE(dialogos.caixas().isEmpty());
    // The code is set directly, without a click on the grid; the removal works from what the box
    // holds.
    j.txtCod->setText(QStringLiteral("0001"));
    clica(j.cmdExcluir);
    ASSERT_EQ(dialogos.caixas().size(), 1);
    EXPECT_EQ(dialogos.caixas()[0].texto,
              QStringLiteral("Existem vínculos de pessoal que utilizam este nível funcional.\rExclusão cancelada."));
    EXPECT_EQ(dialogos.caixas()[0].icone, plataforma::Icone::Critico);
    j.txtCod->setText(QStringLiteral("0002"));
    // Queues the answers for the next two questions: first No, then Yes.
    dialogos.nao().sim();
    clica(j.cmdExcluir);
    // After the No both levels must still be there.
    EXPECT_EQ(linhas(QStringLiteral("SELECT Codigo FROM tabPessoalNivelFuncional ORDER BY 1")), (QStringList{"0001", "0002"}));
    clica(j.cmdExcluir);
    // Messages are not cleared in this test: index 0 is the refusal for 0001, so index 1 is the
    // first question about 0002.
    EXPECT_EQ(dialogos.caixas()[1].texto, QStringLiteral("Deseja realmente excluir o registro 0002 ?"));
    EXPECT_EQ(dialogos.caixas()[1].titulo, QStringLiteral("Excluir"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT Codigo FROM tabPessoalNivelFuncional")), QStringList{"0001"});
    // After a removal the code box is emptied and the grid shows what is left, so a further click
    // cannot ask for the level just removed.
    EXPECT_TRUE(j.txtCod->text().isEmpty());
    EXPECT_EQ(grade(j), (QStringList{"0001|USADO", "|"}));
}
