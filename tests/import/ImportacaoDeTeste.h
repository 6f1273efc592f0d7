#pragma once
// A body with an open bimester, import files written by position, and a run of a layout.
// Lines are built as a user's accounting system writes them: blanks, with each field set
// at its positions (Windows-1252 bytes, lines ended by CR LF).
#include "core/Janelas.h"
#include "import/ExecucaoImportacao.h"
#include "import/Layout.h"
#include "platform/base/Cp1252.h"
#include "platform/db/Recordset.h"
#include "support/ArquivosDeTeste.h"
#include "support/OrgaoDeTeste.h"

#include <QDir>
#include <QStringList>

class ImportacaoDeTeste : public OrgaoDeTeste {
protected:
    QString bimestre = QStringLiteral("201203");
    QString orgao = QStringLiteral("P001");

    void SetUp() override
    {
        OrgaoDeTeste::SetUp();
        abreBimestre(orgao, bimestre, QStringLiteral("PMT"));
    }

public:
    // A line of `tamanho` blanks with the given texts at their 1-based positions.
    static QByteArray linha(int tamanho, std::initializer_list<std::pair<int, QString>> campos)
    {
        QByteArray l(tamanho, ' ');
        for (const auto& [pos, texto] : campos) {
            const QByteArray b = plataforma::paraCp1252(texto);
            if (pos - 1 + b.size() > l.size()) l.append(QByteArray(pos - 1 + b.size() - l.size(), ' '));
            l.replace(pos - 1, b.size(), b);
        }
        return l;
    }
    // A money field of 14 characters holding the amount in cents.
    static QString centavos(qint64 c)
    {
        return c < 0 ? u'-' + QString::number(-c).rightJustified(13, u'0') : QString::number(c).rightJustified(14, u'0');
    }

    static QByteArray trailer() { return linha(160, {{1, QStringLiteral("9")}}); }

protected:
    QByteArray cabecalho(int anexo, QChar substitui = u' ') const
    {
        return linha(160, {{2, QStringLiteral("ANEXO%1").arg(anexo, 2, 10, QLatin1Char('0'))},
                           {12, bimestre},
                           {18, QString(substitui)},
                           {37, orgao}});
    }
    // Writes header, detail lines and trailer into a file of the test; gives its path.
    QString arquivo(const QByteArray& cab, const QList<QByteArray>& detalhes, bool comTrailer = true,
                    const QString& nome = QStringLiteral("importa.txt"))
    {
        QByteArray dados = cab + "\r\n";
        for (const QByteArray& d : detalhes) dados += d + "\r\n";
        if (comTrailer) dados += trailer() + "\r\n";
        const QString caminho = QDir(programa.caminho()).filePath(nome);
        gravaArquivo(caminho, dados);
        return caminho;
    }

    // Runs the layout of `anexo` over the file, as the generic window does.
    importacao::Desfecho importaArquivo(int anexo, const QString& caminho)
    {
        importacao::ParametrosExecucao p;
        p.layout = importacao::LayoutDoAnexo(anexo);
        EXPECT_NE(p.layout, nullptr) << anexo;
        p.arquivo = caminho;
        p.mensagemSemDados = importacao::MensagemSemDados(anexo);
        importacao::ExecucaoImportacao e(std::move(p));
        return e.executa();
    }
    importacao::Desfecho importa(int anexo, const QList<QByteArray>& detalhes, QChar substitui = u' ')
    {
        return importaArquivo(anexo, arquivo(cabecalho(anexo, substitui), detalhes));
    }

    void executa(const QString& sql, const QList<plataforma::db::Valor>& valores = {})
    {
        estado().BancoOrgao.executa(sql, valores);
    }
    static QString fatal()
    {
        return QStringLiteral(
            "Ocorreu um erro fatal na importação dos registros.\r"
            "Verifique o arquivo de importação e confira se os dados estão de acordo com o layout.");
    }
    // The fatal box without the details that follow the importer's own words (the line, the
    // field, the value, the reason, the log): what the run says first.
    static QString semDetalhes(const QString& texto) { return texto.section(QStringLiteral("\r\r"), 0, 0); }
    static QStringList semDetalhes(QStringList textos)
    {
        for (QString& t : textos) t = semDetalhes(t);
        return textos;
    }
    static QString pergunta()
    {
        return QStringLiteral("Já existem dados deste movimento gravados no banco.\rDeseja excluir todos os registros do bimestre?");
    }
};
