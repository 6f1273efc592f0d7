// Build tool: makes the system's manual, one PDF, from the help pages in data/help: the index
// page first, then every page it links to, in its order, each on a new page.
//   criamanual <help folder> <output.pdf>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <cstdio>

namespace {
QString le(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// The body of a page, without its links (a printed manual has nowhere to jump to).
QString corpo(const QString& html)
{
    static const QRegularExpression reCorpo(QStringLiteral("<body[^>]*>(.*)</body>"),
                                            QRegularExpression::DotMatchesEverythingOption |
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression reLink(QStringLiteral("</?a\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    const auto m = reCorpo.match(html);
    QString c = m.hasMatch() ? m.captured(1) : html;
    return c.remove(reLink);
}
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "uso: criamanual <pasta da ajuda> <manual.pdf>\n");
        return 2;
    }
    const QDir ajuda(QString::fromLocal8Bit(argv[1]));
    const QString indice = le(ajuda.filePath(QStringLiteral("index.html")));
    if (indice.isEmpty()) {
        std::fprintf(stderr, "criamanual: %s sem index.html\n", argv[1]);
        return 1;
    }
    QString html = QStringLiteral("<html><body>") + corpo(indice);
    static const QRegularExpression reHref(QStringLiteral("href=\"([^\"#]+\\.html)\""));
    QStringList vistas;
    for (auto it = reHref.globalMatch(indice); it.hasNext();) {
        const QString pagina = it.next().captured(1);
        if (vistas.contains(pagina)) continue;
        vistas << pagina;
        const QString conteudo = le(ajuda.filePath(pagina));
        if (conteudo.isEmpty()) continue;
        html += QStringLiteral("<div style=\"page-break-before: always\">") + corpo(conteudo) + QStringLiteral("</div>");
    }
    html += QStringLiteral("</body></html>");

    const QString saida = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(QFileInfo(saida).absolutePath());
    QPdfWriter pdf(saida);
    pdf.setTitle(QStringLiteral("Manual do Sistema - Tuvo Ruvovi"));
    pdf.setCreator(QStringLiteral("Tuvo Ruvovi"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    doc.setHtml(html);
    doc.print(&pdf);
    return QFileInfo(saida).size() > 0 ? 0 : 1;
}
