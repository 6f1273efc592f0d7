#pragma once
// One grid level declared once (core/NivelGrade.h) with the query that lists its rows: what a
// list window (JanelaLista) holds, and what a window of several lists, one on each tab, holds
// one of per tab. Its rows are stored either as the registers store them (a plain GradeTabela:
// text cells with "'" turned into "´", an amount that is no money refused before the commit) or
// at once as the statements do (LigaGradeImediata: text as typed, the apostrophe key dropped, an
// amount that is no money failing the add or update with its box).
//
//     vinc_ = std::make_unique<ListaDeclarada>(GridVinc, contexto(), declaracao(1), TextosImediatos(),
//                                              ListaDeclarada::Gravacao::Imediata);
//     vinc_->onde("WHERE BimReferencia = ? AND tipo = 1 ORDER BY ID");   // binds the bimester
//     vinc_->formata();
//     vinc_->preenche();
#include "core/GradeTabela.h"
#include "core/NivelGrade.h"
#include "platform/db/Valor.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace plataforma::ui { class GradeNaoVinculada; }

class ListaDeclarada {
public:
    enum class Gravacao {
        Registro,   // a plain GradeTabela
        Imediata,   // LigaGradeImediata
        Leitura,    // a GradeTabela that only shows rows: nothing typed is stored (textos.exibicao
                    // names a failed load)
    };

    ListaDeclarada(plataforma::ui::GradeNaoVinculada* grade, const ContextoOrgao& contexto, DeclaracaoNivel declaracao,
                   TextosGrade textos, Gravacao gravacao = Gravacao::Registro);

    GradeTabela& nivel() const { return *nivel_; }
    plataforma::ui::GradeNaoVinculada* grade() const;

    // The WHERE and ORDER BY after the declared SELECT, and the values they bind (the bimester
    // of the level's window when none).
    void onde(const QString& resto, std::function<QList<plataforma::db::Valor>()> valores = {});
    // The grid's columns: the declared ones, or what `colunas` sets when given; row count 0
    // and the rows behind it forgotten; a failure
    // shows MensagemErro "Erro ao tentar Formatar o Grid." and returns false.
    bool formata(const std::function<void()>& colunas = {});
    // The rows `onde` names into the grid; false after its box when the load failed.
    bool preenche();

private:
    std::unique_ptr<GradeTabela> nivel_;
    QString bimestre_;   // the window's, for a level that stores nothing as for one that does
    QString onde_;
    std::function<QList<plataforma::db::Valor>()> valores_;
};
