#pragma once
// A dedicated importer: the import window with its own values, its layout (data/import, a file
// named "importa…") and its hooks. Each importer window derives from it, names its values and
// overrides the hooks its annex needs (checks, writes, closing step, copy):
//
//     frmImpAnexo02::frmImpAnexo02(QWidget* pai)
//         : JanelaDedicada({.nome = "frmImpAnexo02", .layout = "importa02", .anexo = 2}, pai) {}
#include "CopiaBanco.h"
#include "Importador.h"
#include "JanelaImportacao.h"

struct ValoresImportador {
    const char* nome = "";       // the window's name, the one the menus open
    const char* layout = "";     // "importa1D": the layout, which holds the window's texts too
    int anexo = 0;               // whose entry windows close before a run or a copy
    // The copy from another body database; without tables or a copy of its own, the tables the
    // replace question empties (the layout's) are those copied, the open bimester's rows.
    importacao::ParametrosCopia copia = {};
};

class JanelaDedicada : public JanelaImportacao, public importacao::Importador {
    Q_OBJECT
public:
    JanelaDedicada(ValoresImportador valores, QWidget* pai = nullptr);

    const ValoresImportador& valores() const { return v_; }

    // Importador
    const importacao::LayoutImportacao& leiaute() const override;
    QString rotuloLog() const override { return leiaute().janela.rotuloLog; }

protected:
    QString tituloDialogo() const override { return leiaute().janela.tituloDialogo; }
    bool tipoConfere(const QString& tipo) const override { return leiaute().janela.tipos.contains(tipo); }
    QString recusaTipo() const override { return leiaute().janela.recusaTipo; }
    void copiaBanco(const QString& arquivo) override;
    const importacao::LayoutImportacao* layoutDaExecucao() override { return &leiaute(); }
    importacao::Importador* importadorDaExecucao() override { return this; }
    QString prefixoLog() const override { return leiaute().janela.prefixoLog; }
    QStringList janelasDoAnexo() const override;

private:
    ValoresImportador v_;
};
