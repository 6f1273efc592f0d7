#pragma once
// A body with an open bimester for the summary statements: rows of the other annexes written
// with money values, and the windows' cells read as the user sees them.
#include "annexes/comum/CaixasMoeda.h"
#include "core/Conversoes.h"
#include "fiscal/FiscalDeTeste.h"

#include <QDir>
#include <QFile>
#include <QStringList>

class ResumoDeTeste : public FiscalDeTeste {
public:  // tables of cases fill the body through lambdas that take the fixture
    // Body `codigo` open on `bimestre`, each call on a fresh database of its own (a table of
    // cases opens one per case).
    void abre(const QString& codigo, const QString& bimestre)
    {
        const QString pasta = QStringLiteral("RES%1").arg(++aberturas_);
        if (!estado().BancoOrgao.aberto()) {
            abreBimestre(codigo, bimestre, pasta);
        } else {
            // The body is set up already: only its database is new.
            const QString destino = QDir(programa.caminho()).filePath(pasta);
            ASSERT_TRUE(QDir().mkpath(destino));
            ASSERT_TRUE(QFile::copy(programa.arquivo(QStringLiteral("data/Tuvo.mdb")), destino + QStringLiteral("/Tuvo.mdb")));
            programa.copiaRelatorios(destino);
            auto& e = estado();
            e.BancoOrgao = plataforma::db::Banco::abre(destino + QStringLiteral("/Tuvo.mdb"));
            e.BancoOrgao.executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, Situacao) VALUES (?, 'ABERTO')"),
                                 {bimestre});
            e.PastaDados = u'\\' + pasta + u'\\';
            e.PastaOrgao = pasta;
            e.CodigoOrgao = codigo;
            e.BimReferencia = bimestre;
            e.BimestreAtual = bimestre.mid(4, 2);
        }
        estado().NomeOrgao = codigo;
    }
    // Runs one statement whose "?" take the values in order; a text that reads as pt-BR money
    // ("2.000,00", "0") is bound as money, any other text as text, and nullptr as Null.
    void insere(const char* sql, std::initializer_list<const char*> valores)
    {
        QList<plataforma::db::Valor> v;
        for (const char* t : valores) {
            if (!t) {
                v << plataforma::db::Valor();
                continue;
            }
            const QString s = QString::fromUtf8(t);
            if (const auto m = Moeda::deTexto(s); m && (s.contains(u',') || s == u"0")) v << *m;
            else v << s;
        }
        banco().executa(QString::fromUtf8(sql), v);
    }
    // What a control of the window shows, by its name.
    template <class Janela>
    static QString mostrado(const Janela& j, const QString& controle)
    {
        QWidget* w = j.template findChild<QWidget*>(controle);
        EXPECT_NE(w, nullptr) << controle.toStdString();
        return w ? comum::TextoDe(w) : QString();
    }
    // "name=text" for each control, to compare a set of cells at once.
    template <class Janela>
    static QStringList mostrados(const Janela& j, const QStringList& controles)
    {
        QStringList r;
        for (const QString& c : controles) r << c + u'=' + mostrado(j, c);
        return r;
    }

private:
    int aberturas_ = 0;
};
