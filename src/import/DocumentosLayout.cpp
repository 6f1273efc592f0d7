/*
 * Lists the import layout documents and writes the text of such a document as RTF. A list entry
 * ties a file name and a title to a source, which is either an annex number or the name of a
 * dedicated layout. LayoutDoDocumento turns that source into a layout and TiposDoCabecalho into
 * the header kinds; DocumentoRtf takes both, with the title, and returns the finished bytes. The
 * detail tables come from the layout's fields, while the header and final records are described by
 * fixed text here. The lists are built on first use and handed out as const references to shared
 * data.
 */
#include "DocumentosLayout.h"

#include "Layout.h"
#include "platform/base/Cp1252.h"

#include <QStringList>

using importacao::Conversao;

namespace {
// The dedicated importers' layouts with the header kinds their windows accept.
struct FontesDedicadas {
    // In each of these sources the annex number is 0 and the name selects the layout. The header
    // kinds have to be spelled out because they do not follow the "ANEXOnn" pattern used for
    // numbered annexes.
    FonteDocumento receita{0, QStringLiteral("importa1R"), {QStringLiteral("RECEITA")}};
    FonteDocumento despesa{0, QStringLiteral("importa1D"), {QStringLiteral("DESPESA")}};
    FonteDocumento despesaPorFuncao{0, QStringLiteral("importa02"), {QStringLiteral("DESPFUNC")}};
    FonteDocumento licitacoes{0, QStringLiteral("importa13"), {QStringLiteral("LICITACAO")}};
    // The one source with two header kinds; the document shows them as alternatives, "EMPENHO" ou
    // "REFORÇO".
    FonteDocumento empenhos{0, QStringLiteral("importa14"), {QStringLiteral("EMPENHO"), QStringLiteral("REFORÇO")}};
    FonteDocumento obras{0, QStringLiteral("importa23"), {QStringLiteral("OBRAS")}};
    FonteDocumento suprimentos{0, QStringLiteral("importa25"), {QStringLiteral("SUPFUNDOS")}};
    FonteDocumento fundef{0, QStringLiteral("importa27"), {QStringLiteral("PESSOAL")}};
};
// A function-local static, so the sources exist before either list copies from them, whichever
// list is asked for first.
const FontesDedicadas& fontes()
{
    static const FontesDedicadas f;
    return f;
}
}  // namespace

// Entries hold an option name, a title, a document file name and a source, in annex order. A
// source written as {3} sets just the annex number and leaves the dedicated name empty, which is
// what sends LayoutDoDocumento to the numbered layouts. Annex 1 has two entries, and the numbers
// 2, 22, 38, 40 and 41 have none.
const QList<DocumentoLayout>& DocumentosLayout()
{
    static const QList<DocumentoLayout> d = {
        {QStringLiteral("optAnexo1R"), QStringLiteral("Anexo 01 - Receita"),
         QStringLiteral("Layout de Importação do anexo 1(RECEITA).doc"), fontes().receita},
        {QStringLiteral("optAnexo1D"), QStringLiteral("Anexo 01 - Despesa"),
         QStringLiteral("Layout de Importação do anexo 1(DESPESA).doc"), fontes().despesa},
        {QStringLiteral("optAnexo3"), QStringLiteral("Anexo 03 - Dem. de Receita Corrente Líquida"),
         QStringLiteral("Layout de Importação do anexo 3.doc"), {3}},
        {QStringLiteral("optAnexo4"), QStringLiteral("Anexo 04 - Dem. das Rec. e Desp. Prev. c/ Reg. Próp. dos Serv."),
         QStringLiteral("Layout de Importação do anexo 4.doc"), {4}},
        {QStringLiteral("optAnexo5"), QStringLiteral("Anexo 05 - Dem. do Resultado Nominal"),
         QStringLiteral("Layout de Importação do anexo 5.doc"), {5}},
        {QStringLiteral("optAnexo6"), QStringLiteral("Anexo 06 - Dem. do Resultado Primário"),
         QStringLiteral("Layout de Importação do anexo 6.doc"), {6}},
        {QStringLiteral("optAnexo7"), QStringLiteral("Anexo 07 - Dem. dos Restos a Pagar por Poder e Órgão"),
         QStringLiteral("Layout de Importação do anexo 7.doc"), {7}},
        {QStringLiteral("optAnexo8"), QStringLiteral("Anexo 08 - Dem. das Rec. de Oper. de Crédito e Desp. de Capital"),
         QStringLiteral("Layout de Importação do anexo 8.doc"), {8}},
        {QStringLiteral("optAnexo9"), QStringLiteral("Anexo 09 - Dem. da Proj. Atuarial do Reg. próp. de Prev. Social"),
         QStringLiteral("Layout de Importação do anexo 9.doc"), {9}},
        {QStringLiteral("optAnexo10"), QStringLiteral("Anexo 10 - Dem. da Rec. de Alien. de Ativos e Aplic. dos Rec."),
         QStringLiteral("Layout de Importação do anexo 10.doc"), {10}},
        {QStringLiteral("optAnexo11"), QStringLiteral("Anexo 11 - Dem. das Receitas e Despesas c/ MDE"),
         QStringLiteral("Layout de Importação do anexo 11.doc"), {11}},
        {QStringLiteral("optAnexo12"), QStringLiteral("Anexo 12 - Dem. da Rec. de Imp. e das Desp. Próp. c/ Saúde"),
         QStringLiteral("Layout de Importação do anexo 12.doc"), {12}},
        {QStringLiteral("optAnexo13"), QStringLiteral("Anexo 13 - Rel. de Licit e Atos de Disp/Inexigibil. e Cont./Adit."),
         QStringLiteral("Layout de Importação do anexo 13(LICITAÇÕES).doc"), fontes().licitacoes},
        {QStringLiteral("optAnexo14"), QStringLiteral("Anexo 14 - Empenhos e Notas de Pagamento"),
         QStringLiteral("Layout de Importação do anexo 14(EMPENHOS).doc"), fontes().empenhos},
        {QStringLiteral("optAnexo15"), QStringLiteral("Anexo 15 - Dem. da Despesa com Pessoal"),
         QStringLiteral("Layout de Importação do anexo 15.doc"), {15}},
        {QStringLiteral("optAnexo16"), QStringLiteral("Anexo 16 - Dem. da Dív. Consolid. Líquida"),
         QStringLiteral("Layout de Importação do anexo 16.doc"), {16}},
        {QStringLiteral("optAnexo17"), QStringLiteral("Anexo 17 - Dem. das Garant. Contra-Garant. de Valores"),
         QStringLiteral("Layout de Importação do anexo 17.doc"), {17}},
        {QStringLiteral("optAnexo18"), QStringLiteral("Anexo 18 - Dem. das Operações de Crédito"),
         QStringLiteral("Layout de Importação do anexo 18.doc"), {18}},
        {QStringLiteral("optAnexo19"), QStringLiteral("Anexo 19 - Dem. da Disponibilidade de Caixa"),
         QStringLiteral("Layout de Importação do anexo 19.doc"), {19}},
        {QStringLiteral("optAnexo20"), QStringLiteral("Anexo 20 - Dem. dos Restos a Pagar"),
         QStringLiteral("Layout de Importação do anexo 20.doc"), {20}},
        {QStringLiteral("optAnexo21"), QStringLiteral("Anexo 21 - Relação de Transf. Volunt. de Recursos a Terceiros"),
         QStringLiteral("Layout de Importação do anexo 21.doc"), {21}},
        {QStringLiteral("optAnexo23"), QStringLiteral("Anexo 23 - Relação dos Projetos em Execução ou a Executar"),
         QStringLiteral("Layout de Importação do anexo 23 (Obras).DOC"), fontes().obras},
        {QStringLiteral("optAnexo24"), QStringLiteral("Anexo 24 - Despesas do Poder Legislativo"),
         QStringLiteral("Layout de Importação do anexo 24.DOC"), {24}},
        {QStringLiteral("optAnexo25"), QStringLiteral("Anexo 25 - Rel. de Conces./Prest. de Contas Sup. de Fundos"),
         QStringLiteral("Layout de Importação do anexo 25 (SUPRIMENTOS DE FUNDOS).doc"), fontes().suprimentos},
        {QStringLiteral("optAnexo26"), QStringLiteral("Anexo 26 - Cadastro de Contas Correntes"),
         QStringLiteral("Layout de Importação do anexo 26.DOC"), {26}},
        {QStringLiteral("optAnexo27"), QStringLiteral("Anexo 27 - Informações do FUNDEF"),
         QStringLiteral("Layout de Importação do anexo 27(Pessoal do FUNDEF).doc"), fontes().fundef},
        {QStringLiteral("optAnexo28"), QStringLiteral("Anexo 28 - Relação de Veículos Automotores"),
         QStringLiteral("Layout de Importação do anexo 28.DOC"), {28}},
        {QStringLiteral("optAnexo29"), QStringLiteral("Anexo 29 - Metas Anuais"),
         QStringLiteral("Layout de Importação do anexo 29.DOC"), {29}},
        {QStringLiteral("optAnexo30"), QStringLiteral("Anexo 30 - Aval. do Cumprimento das Metas Fiscais do Exer. Ant."),
         QStringLiteral("Layout de Importação do anexo 30.DOC"), {30}},
        {QStringLiteral("optAnexo31"), QStringLiteral("Anexo 31 - Metas Fisc. Atu. Comp. c/ as Fixadas nos Três Exer. Ant."),
         QStringLiteral("Layout de Importação do anexo 31.DOC"), {31}},
        {QStringLiteral("optAnexo32"), QStringLiteral("Anexo 32 - Evolução do Patrimônio Líquido"),
         QStringLiteral("Layout de Importação do anexo 32.DOC"), {32}},
        {QStringLiteral("optAnexo33"), QStringLiteral("Anexo 33 - Origem e Aplic. dos Rec. Obtidos com a Alien. de Ativos"),
         QStringLiteral("Layout de Importação do anexo 33.DOC"), {33}},
        {QStringLiteral("optAnexo34"), QStringLiteral("Anexo 34 - Aval. da Sit. Finan. e Atuarial do Regime Próp. de Previd. dos Serv. Públicos"),
         QStringLiteral("Layout de Importação do anexo 34.DOC"), {34}},
        {QStringLiteral("optAnexo35"), QStringLiteral("Anexo 35 - Estimativa e Compens. da Renúncia de Receita"),
         QStringLiteral("Layout de Importação do anexo 35.DOC"), {35}},
        {QStringLiteral("optAnexo36"), QStringLiteral("Anexo 36 - Margem de Expansão das Despesas Obrigat. de Caráter Continuado"),
         QStringLiteral("Layout de Importação do anexo 36.DOC"), {36}},
        {QStringLiteral("optAnexo37"), QStringLiteral("Anexo 37 - Demonst.de Riscos Fisc. e Providências"),
         QStringLiteral("Layout de Importação do anexo 37.DOC"), {37}},
        {QStringLiteral("optAnexo39"), QStringLiteral("Anexo 39 - Demost. das Parcerias Público Privadas"),
         QStringLiteral("Layout de Importação do anexo 39.DOC"), {39}},
        {QStringLiteral("optAnexo42"), QStringLiteral("Anexo 42 - Unidades Administ. - Estrutura/Dirigentes"),
         QStringLiteral("Layout de Importação do anexo 42.DOC"), {42}},
    };
    return d;
}

// Entries hold a file name, the text of the error for a document that does not open, a title and a
// source. Annexes 2 and 38 appear here and not in DocumentosLayout. The other files are in both
// lists, under the same source but mostly with another title, so a renamed file must be changed in
// both. Annex 38 is the one entry found by number.
const QList<DocumentoAvulso>& DocumentosAvulsos()
{
    static const QList<DocumentoAvulso> d = {
        {QStringLiteral("Layout de Importação do anexo 1(RECEITA).doc"),
         QStringLiteral("Erro ao tentar abrir Layout de Importação do Anexo 1 - Receita."),
         QStringLiteral("Anexo 01 - Receita"), fontes().receita},
        {QStringLiteral("Layout de Importação do anexo 1(DESPESA).doc"),
         QStringLiteral("Erro ao tentar abrir Layout de Importação do Anexo 1 - Despesa."),
         QStringLiteral("Anexo 01 - Despesa"), fontes().despesa},
        {QStringLiteral("Layout de Importação do anexo 2(DESPESA POR FUNÇÃO).doc"),
         QStringLiteral("Erro ao tentar abrir Layout de Importação do Anexo 2 - Despesa por Função."),
         QStringLiteral("Anexo 02 - Despesa por Função"), fontes().despesaPorFuncao},
        {QStringLiteral("Layout de Importação do anexo 13(LICITAÇÕES).doc"),
         QStringLiteral("Erro ao tentar abrir Layout de Importação do Anexo 13 - Licitações."),
         QStringLiteral("Anexo 13 - Licitações"), fontes().licitacoes},
        {QStringLiteral("Layout de Importação do anexo 14(EMPENHOS).doc"),
         QStringLiteral("Erro ao tentar abrir Layout de Importação do Anexo 14 - Empenhos."),
         QStringLiteral("Anexo 14 - Empenhos"), fontes().empenhos},
        {QStringLiteral("Layout de Importação do anexo 23 (Obras).DOC"),
         QStringLiteral("Erro ao tentar abrir Layout de Importação do Anexo 23 - Obras."),
         QStringLiteral("Anexo 23 - Obras"), fontes().obras},
        {QStringLiteral("Layout de Importação do anexo 25 (SUPRIMENTOS DE FUNDOS).doc"),
         QStringLiteral("Erro ao tentar abrir Layout de Importação do Anexo 25 - Suprimentos de Fundos."),
         QStringLiteral("Anexo 25 - Suprimentos de Fundos"), fontes().suprimentos},
        {QStringLiteral("Layout de Importação do anexo 27(Pessoal do FUNDEF).doc"),
         QStringLiteral("Erro ao tentar abrir Layout de Importação do Anexo 27 - FUNDEF."),
         QStringLiteral("Anexo 27 - FUNDEF"), fontes().fundef},
        {QStringLiteral("Layout de Importação do anexo 38(qdd).doc"),
         QStringLiteral("Erro ao tentar abrir Layout de Importação do Anexo 38 - QDD."),
         QStringLiteral("Anexo 38 - QDD"), {38}},
    };
    return d;
}

namespace {
// RTF text: the characters of the code page as escapes, the others as Unicode escapes.
QByteArray rtf(const QString& texto)
{
    // The result is pure ASCII, so it can be joined to RTF control words without regard to
    // encoding.
    QByteArray r;
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        // A backslash and braces are RTF syntax and need a backslash before them. They are tested
        // first because they also fall in the printable range below, which copies characters as
        // they are.
        if (u == u'\\' || u == u'{' || u == u'}') {
            r += '\\';
            r += char(u);
        } else if (u >= 0x20 && u < 0x7f) {
            r += char(u);
        } else {
            bool ok = true;
            const QByteArray b = plataforma::paraCp1252(QStringView(&c, 1), &ok);
            r += ok ? QByteArray("\\'") + b.toHex() : QByteArray("\\u") + QByteArray::number(int(qint16(u))) + '?';
        }
    }
    return r;
}

// The braces make a group, so bold, size or centring given in `formato` ends with the paragraph.
// `formato` is raw RTF and is not escaped; the space after it ends the last control word and does
// not print.
QByteArray paragrafo(const QString& texto, const char* formato = "")
{
    return QByteArray("{\\pard\\sa120") + formato + ' ' + rtf(texto) + "\\par}\n";
}

// A table of rows of cells; the first row is the heading, in bold.
QByteArray tabela(const QList<QStringList>& linhas, const QList<int>& larguras)
{
    // Each row must have as many cells as there are widths, because every width declares one cell
    // boundary and every text closes one cell.
    QByteArray r;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        r += "\\trowd\\trgaph70\\trleft0";
        int x = 0;
        for (int l : larguras) {
            // RTF wants the right edge of each cell and not its width, so the widths are summed:
            // 1500, 1200 and 6900 give edges at 1500, 2700 and 9600 twips.
            x += l;
            r += "\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs\\cellx" + QByteArray::number(x);
        }
        r += '\n';
        // The cells are not wrapped in groups, and \pard resets paragraph settings but not bold.
        // The heading cells therefore switch bold off themselves with \b0; without it the data
        // rows would be bold too.
        for (const QString& celula : linhas[i])
            r += QByteArray("\\pard\\intbl") + (i == 0 ? "\\b " : " ") + rtf(celula) + (i == 0 ? "\\b0" : "") + "\\cell\n";
        r += "\\row\n";
    }
    // The closing \pard leaves table mode, so the next paragraph is not taken into the table, and
    // \par adds an empty line below it.
    return r + "\\pard\\par\n";
}

// Builds the text of the "Conteúdo" column in stages: a phrase for the field's format, then the
// layout's own description, then the remarks on trimming and blanks. A format added to Conversao
// needs a case here, or its phrase stays empty.
QString conteudo(const importacao::CampoLayout& c)
{
    QString r;
    switch (c.formato) {
    case Conversao::Texto: r = QStringLiteral("Texto"); break;
    case Conversao::Inteiro: r = QStringLiteral("Número inteiro"); break;
    case Conversao::Moeda: r = QStringLiteral("Valor em centavos, sem separadores; \"-\" indica valor negativo"); break;
    case Conversao::Numero: r = QStringLiteral("Número no formato 1.234,56"); break;
    case Conversao::Data: r = QStringLiteral("Data dd/mm/aaaa (em branco: sem data)"); break;
    case Conversao::Sequencia: r = QStringLiteral("Número sequencial da linha"); break;
    case Conversao::Mapa: {
        // The codes are sorted as text so that the document lists them in a fixed order; as text,
        // "10" comes before "2". A map of 1 to A with the default B reads "Código: 1 = A; outros =
        // B".
        QStringList codigos = c.mapa.keys();
        codigos.sort();
        QStringList partes;
        for (const QString& k : codigos) partes << k + QStringLiteral(" = ") + c.mapa.value(k);
        if (!c.mapaPadrao.isEmpty()) partes << QStringLiteral("outros = ") + c.mapaPadrao;
        r = QStringLiteral("Código: ") + partes.join(QStringLiteral("; "));
        break;
    }
    }
    // A text the layout describes is named by its description (a code and its values).
    if (c.formato == Conversao::Texto && !c.documento.isEmpty()) r = c.documento;
    else if (!c.documento.isEmpty()) r += QStringLiteral("; ") + c.documento;
    // These remarks are added after the description has replaced or extended the phrase, so they
    // are kept in both cases. A trimmed, optional text field described as "Sigla" reads "Sigla
    // (brancos nas pontas desconsiderados) (pode ficar em branco)".
    if (c.formato == Conversao::Texto && c.apara) r += QStringLiteral(" (brancos nas pontas desconsiderados)");
    if (c.opcional) r += QStringLiteral(" (pode ficar em branco)");
    return r;
}

// Both ends are inclusive: 18 and 18 give "18", 2 and 11 give "2 a 11".
QString posicao(int de, int ate) { return de == ate ? QString::number(de) : QStringLiteral("%1 a %2").arg(de).arg(ate); }
}  // namespace

// The dedicated name wins over the annex number when both are set. A source with neither gives
// nullptr, so check the result before passing it to DocumentoRtf, which takes a reference.
const importacao::LayoutImportacao* LayoutDoDocumento(const FonteDocumento& fonte)
{
    if (!fonte.dedicado.isEmpty()) return &importacao::LayoutDedicado(fonte.dedicado);
    return fonte.anexo ? importacao::LayoutDoAnexo(fonte.anexo) : nullptr;
}

// Follows the same precedence as LayoutDoDocumento, so the kinds and the layout of one source
// belong together.
QStringList TiposDoCabecalho(const FonteDocumento& fonte)
{
    if (!fonte.dedicado.isEmpty()) return fonte.cabecalho;
    // The number is padded to two digits: annex 3 gives "ANEXO03" and annex 12 gives "ANEXO12".
    return {QStringLiteral("ANEXO%1").arg(fonte.anexo, 2, 10, QLatin1Char('0'))};
}

// Returns the whole document in memory and writes no file. `tipos` should come from the same
// source as `layout`, since nothing here compares them. The parts are appended in the order of the
// described file: header record, detail records, final record.
QByteArray DocumentoRtf(const importacao::LayoutImportacao& layout, const QString& titulo, const QStringList& tipos)
{
    QStringList entreAspas;
    for (const QString& t : tipos) entreAspas << u'"' + t + u'"';
    // Opens the group that the last brace below closes. The page is A4 in twips: 11906 wide less
    // two margins of 1134 leaves 9638, and the column widths of both kinds of table add up to 9600
    // to fit. The declared code page 1252 is the one the hex escapes of rtf() rely on.
    QByteArray r = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n"
                   "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\\fs20\n";
    r += paragrafo(QStringLiteral("Layout de Importação"), "\\qc\\b\\fs32");
    r += paragrafo(titulo, "\\qc\\b\\fs24");
    r += paragrafo(QStringLiteral("Arquivo texto de linhas de tamanho fixo, terminadas por CR LF, com os caracteres da "
                                  "página de código Windows-1252. As posições contam bytes a partir de 1. O arquivo tem "
                                  "um registro de cabeçalho, os registros de detalhe e um registro final; um arquivo de "
                                  "159 bytes ou menos é recusado."));
    r += paragrafo(QStringLiteral("Registro de cabeçalho (primeira linha)"), "\\b");
    // These rows are typed by hand and do not come from the layout, so a change to the header
    // record has to be repeated here. The size is separate from the position and must agree with
    // it: 12 to 17 is 6 bytes.
    r += tabela({{QStringLiteral("Posição"), QStringLiteral("Tamanho"), QStringLiteral("Conteúdo")},
                 {posicao(2, 11), QStringLiteral("10"),
                  QStringLiteral("Tipo do arquivo: ") + entreAspas.join(QStringLiteral(" ou "))},
                 {posicao(12, 17), QStringLiteral("6"), QStringLiteral("Bimestre de referência (AAAABB), o bimestre aberto")},
                 {posicao(18, 18), QStringLiteral("1"),
                  QStringLiteral("\"R\" para substituir os dados do bimestre já informados")},
                 {posicao(37, 40), QStringLiteral("4"), QStringLiteral("Código do órgão")}},
                {1500, 1200, 6900});
    // One heading and one table per record. The type appears in the heading just for layouts that
    // tell their records apart by type.
    for (const importacao::RegistroLayout& reg : layout.registros) {
        r += paragrafo(layout.porTipo ? QStringLiteral("Registro de detalhe do tipo \"%1\"").arg(reg.tipo)
                                      : QStringLiteral("Registro de detalhe"),
                       "\\b");
        QList<QStringList> linhas{{QStringLiteral("Campo"), QStringLiteral("Posição"), QStringLiteral("Tamanho"),
                                   QStringLiteral("Conteúdo")}};
        // Position 1 holds the record type in every layout, also where there is one record only:
        // the importers refuse a file whose first detail line does not begin with "1".
        linhas << QStringList{QStringLiteral("Tipo"), posicao(1, 1), QStringLiteral("1"),
                              QStringLiteral("Tipo do registro: \"%1\"")
                                  .arg(layout.porTipo ? reg.tipo : QStringLiteral("1"))};
        // `fim` is inclusive, hence the + 1: a field from 2 to 11 is 10 bytes long. The four cells
        // match the four widths passed to tabela below.
        for (const importacao::CampoLayout& c : reg.campos)
            linhas << QStringList{c.nome, posicao(c.inicio, c.fim), QString::number(c.fim - c.inicio + 1), conteudo(c)};
        r += tabela(linhas, {2400, 1300, 1000, 4900});
    }
    r += paragrafo(QStringLiteral("Registro final"), "\\b");
    r += paragrafo(QStringLiteral("Uma linha que começa por \"9\" encerra os dados; nada depois dela é lido."));
    // Closes the group opened at the start of the document; without it the RTF would be
    // incomplete.
    r += "}\n";
    return r;
}
