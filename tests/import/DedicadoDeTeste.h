#pragma once
// A body open in 201204 (code P004) and a dedicated importer's window driven as a user does:
// "A&brir Arquivo" with the file chosen, "&Importar Arquivo", the boxes answered in order.
#include "ImportacaoDeTeste.h"
#include "import/JanelaImportacao.h"
#include "support/Interacao.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

class DedicadoDeTeste : public ImportacaoDeTeste {
protected:
    DedicadoDeTeste()
    {
        bimestre = QStringLiteral("201204");
        orgao = QStringLiteral("P004");
    }

    QByteArray cabecalhoDe(const QString& tipo, QChar substitui = u' ', const QString& bim = {}, const QString& org = {}) const
    {
        return linha(160, {{2, tipo}, {12, bim.isEmpty() ? bimestre : bim}, {18, QString(substitui)}, {37, org.isEmpty() ? orgao : org}});
    }
    QString arquivoDe(const QString& tipo, const QList<QByteArray>& detalhes, QChar substitui = u' ', bool comTrailer = true,
                      const QString& nome = QStringLiteral("importa.txt"))
    {
        return arquivo(cabecalhoDe(tipo, substitui), detalhes, comTrailer, nome);
    }
    // Chooses the file in the window.
    void escolhe(JanelaImportacao& j, const QString& caminho)
    {
        dialogos.escolhe(caminho);
        clica(j.cmdAbrir);
    }
    // Chooses the file and imports it; the boxes the file and the run show are answered by what
    // the test queued before.
    void importa(JanelaImportacao& j, const QString& caminho)
    {
        dialogos.escolheAntes(caminho);
        clica(j.cmdAbrir);
        ASSERT_TRUE(j.cmdOk->isEnabled()) << dialogos.textos().join(u'\n').toStdString();
        clica(j.cmdOk);
    }
    // The lines of a log file of the program folder.
    QStringList log(const QString& nome) const
    {
        QFile f(QDir(programa.caminho()).filePath(nome));
        if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("(sem log %1)").arg(nome)};
        return QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    QStringList logs() const
    {
        return QDir(programa.caminho()).entryList({QStringLiteral("*.LOG")}, QDir::Files);
    }
    static QString sucesso() { return QStringLiteral("Importação efetuada com sucesso."); }
    static QString perguntaLog(const QString& caminho)
    {
        return QStringLiteral("Ocorreu um problema na importação, porém alguns registros já foram salvos.\r"
                              "Verifique o(s) erro(s) no arquivo ") +
               caminho + QStringLiteral(". Deseja abrí-lo ? ");
    }
};
