// The photos grid GridFotos (tab 4 of frmAnexo23) over tabAnexo23Fotos: the photos of the
// follow-up whose key lblAcompanhamento carries. The pictures are stored in the table as the
// files hold them; the grid never holds them.
#include "NiveisObras.h"
#include "frmAnexo23.h"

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
// The cell that is no table column: the picture file chosen for the row while it is pending.
const QString CaminhoEscolhido = QStringLiteral("Caminho");

// The photo row the picture dialog writes into. The file it chose goes into that row's hidden
// cell, so it belongs to the row: whatever ends the pending row (stored, Esc, abandoned or
// reloaded by code, a tab change that rebuilds the grid) takes the choice with it.
class AlvoFoto : public AlvoGrade {
public:
    AlvoFoto(plataforma::ui::GradeNaoVinculada* grade, int coluna, const QString* escolhido)
        : AlvoGrade(grade), grade_(grade), coluna_(coluna), escolhido_(escolhido) {}
    bool gravaLinha() override
    {
        grade_->setValor(coluna_, *escolhido_);
        return AlvoGrade::gravaLinha();
    }

private:
    plataforma::ui::GradeNaoVinculada* grade_;
    int coluna_;
    const QString* escolhido_;
};

QString preview() { return CaminhoPrograma(QStringLiteral("fotoObra.jpg")); }
}  // namespace

DeclaracaoNivel frmAnexo23::declaracaoFotos() const
{
    using C = ColunaNivel;
    DeclaracaoNivel d{.nome = QStringLiteral("GridFotos"), .tabela = QStringLiteral("tabAnexo23Fotos")};
    d.colunas = {
        anexo23::ColunaDaChave(QStringLiteral("idfoto"), QStringLiteral("IdFoto"), 500, 10, {.limite16 = true}),
        colunaDoPai(QStringLiteral("idAcompanhamento"), QStringLiteral("IdAcompanha"), 10, lblAcompanhamento),
        colunaDoBimestre(QStringLiteral("Bim.Referencia"), 6),
        C::texto(QStringLiteral("Descricao"), QStringLiteral("Descrição"), 5000, 100).obrigatoria(QStringLiteral("Digite a Descrição.")),
        // The picture is read only when the user opens it: the list shows that there is one.
        C::texto(QStringLiteral("Foto"), QStringLiteral("Foto"), 2000).comBotao().naoGuardada()
            .exibe(QStringLiteral("'Foto em Anexo'")),
        C::interna(CaminhoEscolhido, QStringLiteral("Caminho")).naoGuardada(),
    };
    // One statement writes the description and the picture: a change stores both or neither,
    // and a change with no picture chosen leaves the stored one untouched.
    d.fixos = {CampoTabela(QStringLiteral("Foto"), [this] { return bytesDaFoto(); }).nuloMantemOGuardado()};
    // The description is stored as typed, apostrophes included.
    d.mantemApostrofos = true;
    return d;
}

void frmAnexo23::FormataGridFotos() { formataGrade(fotos()); }

void frmAnexo23::PreencheGridFotos(const QString& idAcompanhamento)
{
    fotos().carregaOnde(QStringLiteral("WHERE idAcompanhamento = ?"), {Chave(idAcompanhamento)});
}

QString frmAnexo23::caminhoFoto() const { return TextoCampo(GridFotos->valor(fotos().coluna(CaminhoEscolhido))).trimmed(); }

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
                                                 {fotos().chaveAtual(fotos().coluna(QStringLiteral("idfoto")))});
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
    AlvoFoto alvo(GridFotos, fotos().coluna(CaminhoEscolhido), &dialogo.caminhoFoto);
    dialogo.alvo = &alvo;
    dialogo.exec();
}

void frmAnexo23::ligaFotos()
{
    auto& nivel = fotos();
    auto* g = GridFotos;
    const int foto = nivel.coluna(QStringLiteral("Foto"));
    const int caminho = nivel.coluna(CaminhoEscolhido);
    g->CellButtonClick = [this, foto](int coluna) {
        if (coluna == foto) escolheFoto();
    };
    // Before the description is asked for.
    nivel.regraAntes = [this, g](bool& cancelar) {
        const RecusaLinha recusa{g, cancelar};
        if (!PaiEscolhido(lblAcompanhamento)) return recusa("Selecione um Acompanhamento de uma Obra.");
        if (g->linha() == -1 && g->itemCount() >= 5) return recusa("Permitido 5 fotos por Acompanhamento.");
        if (g->linha() == -1 && caminhoFoto().isEmpty()) return recusa("Selecione uma Foto.");
        // A picture file of no bytes is no photo: refused before anything is written, as an
        // empty document is; the row stays pending and a stored photo keeps its picture.
        if (const QFileInfo arquivo(caminhoFoto()); !caminhoFoto().isEmpty() && arquivo.exists() && arquivo.size() == 0) {
            Aviso(QStringLiteral("A foto que você está tentando inserir está vazia !!"));
            g->setFocus();
            cancelar = true;
        }
    };
    // The array keeps no chosen file: a row read again has none.
    nivel.aposGravar = [caminho](plataforma::ui::BufferLinha& b) { b.setValor(caminho, QVariant()); };
    nivel.exclusaoSemFilhos({.textoErro = QStringLiteral("Erro ao verificar Exclusão dos dados no Anexo")});
}
