#pragma once
// A body (P901, folder PMA, open on 201203) and the previous year's installation of it: a
// folder whose name holds an apostrophe, with the body's folder and its Tuvo.mdb, whose body
// record names P901.
#include "import/frmImpDados2003.h"
#include "platform/db/Banco.h"
#include "support/OrgaoDeTeste.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <memory>

class InstalacaoAnteriorDeTeste : public OrgaoDeTeste {
protected:
    QTemporaryDir fora;
    QString pastaAnterior;    // the previous installation's folder
    QString caminhoAnterior;  // the body's database in it
    plataforma::db::Banco anterior;

    void SetUp() override
    {
        OrgaoDeTeste::SetUp();
        abreBimestre(QStringLiteral("P901"), QStringLiteral("201203"), QStringLiteral("PMA"));
        pastaAnterior = fora.filePath(QStringLiteral("Tuvo d'2009"));
        ASSERT_TRUE(QDir().mkpath(pastaAnterior + QStringLiteral("/PMA")));
        caminhoAnterior = pastaAnterior + QStringLiteral("/PMA/Tuvo.mdb");
        ASSERT_TRUE(QFile::copy(programa.arquivo(QStringLiteral("data/Tuvo.mdb")), caminhoAnterior));
        anterior = plataforma::db::Banco::abre(caminhoAnterior);
        anterior.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, RevisaoAtual) VALUES ('P901', '0.9')"));
    }
    void TearDown() override
    {
        anterior.fecha();
        OrgaoDeTeste::TearDown();
    }

    static void insere(const plataforma::db::Banco& b, const QString& tabela, const QStringList& colunas,
                       const QList<plataforma::db::Valor>& valores)
    {
        QStringList marcas;
        for (qsizetype i = 0; i < colunas.size(); ++i) marcas << QStringLiteral("?");
        b.executa(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, colunas.join(u','), marcas.join(u',')),
                  valores);
    }

    // The carry-over window with the previous installation where it looks first, shown and
    // activated as on screen.
    std::unique_ptr<frmImpDados2003> abreJanela()
    {
        auto j = std::make_unique<frmImpDados2003>();
        j->bancoAnterior().definePastaPadrao(pastaAnterior);
        j->show();
        QCoreApplication::processEvents();
        return j;
    }
    // The window holding the previous database's path, without showing it.
    std::unique_ptr<frmImpDados2003> janelaComCaminho()
    {
        auto j = std::make_unique<frmImpDados2003>();
        j->txtArquivo->setText(caminhoAnterior);
        return j;
    }
    static QStringList progresso(const frmImpDados2003& j)
    {
        QStringList r;
        for (int i = 0; i < j.lstProgresso->count(); ++i) r << j.lstProgresso->item(i)->text();
        return r;
    }
};
