// The photos grid GridFotos (tab 4 of frmAnexo23) over tabAnexo23Fotos: the photos of the
// follow-up whose key lblAcompanhamento carries. The pictures are stored in the table as the
// files hold them; the grid never holds them.
#include "frmAnexo23.h"

#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/EstadoTrabalho.h"
#include "core/Mensagens.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/AlvoLinha.h"
#include "registries/frmLocalizarFigura.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <stdexcept>

using plataforma::db::Valor;

namespace {
// FtCaminho is no table column: the picture file chosen for the row while it is pending.
enum ColFoto { FtChave = 1, FtAcompanhamento, FtBimestre, FtDescricao, FtFoto, FtCaminho };
const char* const FotoEmAnexo = "Foto em Anexo";

// The photo row the picture dialog writes into. The file it chose goes into that row's hidden
// cell, so it belongs to the row: whatever ends the pending row (stored, Esc, abandoned or
// reloaded by code, a tab change that rebuilds the grid) takes the choice with it.
class AlvoFoto : public AlvoGrade {
public:
    AlvoFoto(plataforma::ui::GradeNaoVinculada* grade, const QString* escolhido)
        : AlvoGrade(grade), grade_(grade), escolhido_(escolhido) {}
    bool gravaLinha() override
    {
        grade_->setValor(FtCaminho, *escolhido_);
        return AlvoGrade::gravaLinha();
    }

private:
    plataforma::ui::GradeNaoVinculada* grade_;
    const QString* escolhido_;
};

QString preview() { return CaminhoPrograma(QStringLiteral("fotoObra.jpg")); }
}  // namespace

VinculoTabela frmAnexo23::vinculoFotos() const
{
    VinculoTabela v(contexto(), QStringLiteral("tabAnexo23Fotos"),
                    {CampoTabela(FtChave, QStringLiteral("idfoto")).numerada({.limite16 = true}),
                     CampoTabela(FtAcompanhamento, QStringLiteral("idAcompanhamento"),
                                 [this] { return Valor(anexo23::Chave(Tag(lblAcompanhamento))); })
                         .soNaInclusao(),
                     CampoTabela(FtBimestre, QStringLiteral("BimReferencia"), [this] { return bimestre(); }).soNaInclusao(),
                     {FtDescricao, QStringLiteral("Descricao")},
                     // One statement writes the description and the picture: a change stores both or
                     // neither, and a change with no picture chosen leaves the stored one untouched.
                     CampoTabela(QStringLiteral("Foto"), [this] { return bytesDaFoto(); }).nuloMantemOGuardado()});
    // The description is stored as typed, apostrophes included.
    v.mantemApostrofos();
    return v;
}

void frmAnexo23::FormataGridFotos()
{
    carrega([&] {
        DefineColunas(GridFotos, {
            Colunas::texto(QStringLiteral("IdFoto"), 500, 10).oculta().naoEditavel(),
            Colunas::texto(QStringLiteral("IdAcompanha"), 500, 10).oculta().naoEditavel(),
            Colunas::texto(QStringLiteral("Bim.Referencia"), 500, 6).oculta().naoEditavel(),
            Colunas::texto(QStringLiteral("Descrição"), 5000, 100),
            Colunas::texto(QStringLiteral("Foto"), 2000, 0).comBotao(),
            Colunas::texto(QStringLiteral("Caminho"), 0, 0).oculta().naoEditavel(),
        });
    }, QStringLiteral("Erro ao tentar Formatar o Grid."));
}

void frmAnexo23::PreencheGridFotos(const QString& idAcompanhamento)
{
    // Every column but the picture, which is read only when the user opens it.
    fotos().carrega(QStringLiteral("SELECT idfoto, idAcompanhamento, BimReferencia, Descricao, ? FROM tabAnexo23Fotos "
                                   "WHERE idAcompanhamento = ?"),
                    {QString::fromLatin1(FotoEmAnexo), anexo23::Chave(idAcompanhamento)});
}

QString frmAnexo23::caminhoFoto() const { return TextoCampo(GridFotos->valor(FtCaminho)).trimmed(); }

Valor frmAnexo23::bytesDaFoto() const
{
    const QString caminho = caminhoFoto();
    // No picture chosen: Null, which a change of the description alone leaves as stored.
    if (caminho.isEmpty()) return {};
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error("Não foi possível ler " + caminho.toStdString() + ": " + arquivo.errorString().toStdString());
    return Valor(arquivo.readAll());
}

void frmAnexo23::ExtraiFoto()
{
    plataforma::ui::Ampulheta ampulheta;
    // The previous preview goes first: a failed extraction never shows another photo.
    QFile::remove(preview());
    try {
        auto rs = contexto().BancoOrgao.consulta(QStringLiteral("SELECT Foto FROM tabAnexo23Fotos WHERE idfoto = ?"),
                                                 {fotos().chaveAtual()});
        if (rs.eof()) return;
        QFile arquivo(preview());
        const QByteArray bytes = rs.campo(0).paraBytes();
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(bytes) != bytes.size())
            throw std::runtime_error("Não foi possível gravar " + preview().toStdString() + ": " + arquivo.errorString().toStdString());
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao Localizar Foto."), ex);
    }
}

void frmAnexo23::escolheFoto()
{
    frmLocalizarFigura dialogo(this);
    if (GridFotos->linha() >= 1) {
        ExtraiFoto();
        dialogo.caminhoFoto = preview();
    }
    AlvoFoto alvo(GridFotos, &dialogo.caminhoFoto);
    dialogo.alvo = &alvo;
    dialogo.exec();
}

void frmAnexo23::ligaFotos()
{
    auto& nivel = fotos();
    auto* g = GridFotos;
    g->CellButtonClick = [this](int coluna) {
        if (coluna == FtFoto) escolheFoto();
    };
    nivel.regraLinha = [this, g](bool& cancelar) {
        if (!anexo23::Numerico(Tag(lblAcompanhamento))) {
            cancelar = anexo23::Recusa(g, QStringLiteral("Selecione um Acompanhamento de uma Obra."));
            return;
        }
        if (g->linha() == -1 && g->itemCount() >= 5) {
            cancelar = anexo23::Recusa(g, QStringLiteral("Permitido 5 fotos por Acompanhamento."));
            return;
        }
        if (g->linha() == -1 && caminhoFoto().isEmpty()) {
            cancelar = anexo23::Recusa(g, QStringLiteral("Selecione uma Foto."));
            return;
        }
        // A picture file of no bytes is no photo: refused before anything is written, as an
        // empty document is; the row stays pending and a stored photo keeps its picture.
        if (const QFileInfo foto(caminhoFoto()); !caminhoFoto().isEmpty() && foto.exists() && foto.size() == 0) {
            Aviso(QStringLiteral("A foto que você está tentando inserir está vazia !!"));
            g->setFocus();
            cancelar = true;
            return;
        }
        cancelar = anexo23::RecusaVazia(g, {{FtDescricao, "Digite a Descrição."}});
    };
    anexo23::ExclusaoSemFilhos(nivel, {});
}
