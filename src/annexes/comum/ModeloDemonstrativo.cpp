#include "ModeloDemonstrativo.h"

#include "Formulas.h"
#include "core/Conversoes.h"
#include "core/LeituraValor.h"

#include <cstdlib>
#include <stdexcept>

namespace comum {

ModeloDemonstrativo::ModeloDemonstrativo(LeiauteDemonstrativo leiaute) : leiaute_(std::move(leiaute))
{
    const qsizetype n = leiaute_.linhas.size();
    celulas_ = QList<QList<Celula>>(n, QList<Celula>(leiaute_.colunas.size()));
    emGrade_ = QList<bool>(n, false);
    for (int i = 0; i < n; ++i) {
        const LinhaLeiaute& l = leiaute_.linhas.at(i);
        indice_.insert(l.campo, i);
        for (int k = 0; k < leiaute_.colunas.size(); ++k) celulas_[i][k].existe = l.tipos.value(k, TipoCelula::Nenhuma) != TipoCelula::Nenhuma;
    }
    // A grid page shows all its lines in a grid; a page of boxes only the items that name one.
    for (const PaginaLeiaute& p : leiaute_.paginas)
        for (const ItemPagina& item : p.itens) {
            if (item.tipo != ItemPagina::Tipo::Linhas || (p.grade.isEmpty() && item.grade.isEmpty())) continue;
            for (int i = leiaute_.indiceLinha(item.primeira); i >= 0 && i <= leiaute_.indiceLinha(item.ultima); ++i) {
                emGrade_[i] = true;
                // Every cell of a grid row exists: the grid shows each value column.
                for (Celula& c : celulas_[i]) c.existe = true;
            }
        }
    for (int i = 0; i < leiaute_.calculo.size(); ++i) {
        const PassoCalculo& p = leiaute_.calculo.at(i);
        for (int e : p.aoSair) aoSair_[e] << i;
        for (int e : p.aoMudar) aoMudar_[e] << i;
    }
}

const ModeloDemonstrativo::Celula* ModeloDemonstrativo::celula(int campo, int coluna) const
{
    const auto it = indice_.constFind(campo);
    if (it == indice_.constEnd() || coluna < 0 || coluna >= leiaute_.colunas.size()) return nullptr;
    const Celula& c = celulas_.at(*it).at(coluna);
    return c.existe ? &c : nullptr;
}

ModeloDemonstrativo::Celula& ModeloDemonstrativo::celulaParaEscrever(int campo, int coluna)
{
    const Celula* c = celula(campo, coluna);
    if (!c) throw std::logic_error("ModeloDemonstrativo: valor sem célula");
    return const_cast<Celula&>(*c);
}

void ModeloDemonstrativo::retira(int campo)
{
    const auto it = indice_.constFind(campo);
    if (it == indice_.constEnd()) return;
    for (Celula& c : celulas_[*it]) c.existe = false;
}

bool ModeloDemonstrativo::tem(int campo, int coluna) const { return celula(campo, coluna) != nullptr; }

bool ModeloDemonstrativo::emGrade(int campo) const
{
    const auto it = indice_.constFind(campo);
    return it != indice_.constEnd() && emGrade_.at(*it);
}

QString ModeloDemonstrativo::texto(int campo, int coluna) const
{
    const Celula* c = celula(campo, coluna);
    if (!c) return QString();
    return emGrade(campo) ? c->quantia.formatado(2) : c->texto;
}

Moeda ModeloDemonstrativo::valor(int campo, int coluna) const
{
    const Celula* c = celula(campo, coluna);
    if (!c) throw std::logic_error("ModeloDemonstrativo: valor sem célula");
    if (emGrade(campo)) return c->quantia;
    if (leiaute_.leitura == LeiauteDemonstrativo::Leitura::Exibicao) return ConverteValor(c->texto);
    if (const auto v = LeValor(c->texto)) return *v;
    throw SemQuantia{c->texto};
}

std::optional<Moeda> ModeloDemonstrativo::quantia(int campo, int coluna) const
{
    const Celula* c = celula(campo, coluna);
    if (!c) return std::nullopt;
    if (emGrade(campo)) return c->quantia;
    return LeValor(c->texto);
}

void ModeloDemonstrativo::escreve(int campo, int coluna, Moeda v)
{
    if (!emGrade(campo)) {
        guarda(campo, coluna, v.formatado(2), true);
        return;
    }
    Celula& c = celulaParaEscrever(campo, coluna);
    c.quantia = v;
    c.exato.reset();
    if (aoEscrever) aoEscrever(campo, coluna);
}

void ModeloDemonstrativo::escreve(int campo, int coluna, const QString& texto)
{
    if (emGrade(campo)) throw std::logic_error("ModeloDemonstrativo: texto numa célula de grade");
    guarda(campo, coluna, texto, true);
}

void ModeloDemonstrativo::soma(int campo, int coluna, Moeda v)
{
    const Moeda atual = emGrade(campo) ? valor(campo, coluna) : ConverteValor(celulaParaEscrever(campo, coluna).texto);
    escreve(campo, coluna, atual + v);
}

void ModeloDemonstrativo::recebe(int campo, int coluna, const QString& texto)
{
    if (emGrade(campo)) throw std::logic_error("ModeloDemonstrativo: texto numa célula de grade");
    guarda(campo, coluna, texto, false);
}

void ModeloDemonstrativo::recebe(int campo, int coluna, Moeda v)
{
    if (!emGrade(campo)) throw std::logic_error("ModeloDemonstrativo: quantia fora de uma grade");
    Celula& c = celulaParaEscrever(campo, coluna);
    c.quantia = v;
    c.exato.reset();
}

void ModeloDemonstrativo::escreveExato(int campo, int coluna, double v)
{
    if (!emGrade(campo)) {
        escreve(campo, coluna, Moeda::deDouble(v));
        return;
    }
    Celula& c = celulaParaEscrever(campo, coluna);
    c.quantia = Moeda::deDouble(v);
    c.exato = v;
    if (aoEscrever) aoEscrever(campo, coluna);
}

void ModeloDemonstrativo::recebeExato(int campo, int coluna, double v)
{
    if (!emGrade(campo)) throw std::logic_error("ModeloDemonstrativo: número fora de uma grade");
    Celula& c = celulaParaEscrever(campo, coluna);
    c.quantia = Moeda::deDouble(v);
    c.exato = v;
}

double ModeloDemonstrativo::exato(int campo, int coluna) const
{
    const Celula* c = celula(campo, coluna);
    if (c && c->exato) return *c->exato;
    return valor(campo, coluna).paraDouble();
}

void ModeloDemonstrativo::guarda(int campo, int coluna, const QString& texto, bool mostra)
{
    Celula& c = celulaParaEscrever(campo, coluna);
    const bool mudouTexto = c.texto != texto;
    c.texto = texto;
    // Shown before the steps that follow it run, as a box shows its text before it tells of it.
    if (mostra && aoEscrever) aoEscrever(campo, coluna);
    if (mudouTexto) mudou(Endereco(campo, coluna));
}

void ModeloDemonstrativo::mudou(int endereco)
{
    const auto it = aoMudar_.constFind(endereco);
    if (it == aoMudar_.constEnd()) return;
    // Quietly: a text being typed is not an amount yet; leaving the box, or the save, tells.
    const QList<int> passos = *it;
    ++silencio_;
    for (int i : passos)
        if (!emCurso_.contains(i)) calculaPassos([i](int j) { return j == i; });
    --silencio_;
}

bool ModeloDemonstrativo::calcula(const std::function<void()>& passo)
{
    try {
        passo();
        return true;
    } catch (const SemQuantia& s) {
        if (silencio_ > 0) return false;
        if (!ilegivel_) ilegivel_ = s.texto;
    } catch (const std::exception&) {
        // An amount beyond the money range: the step's line keeps its text, unless the layout
        // stops the computation with its own box.
        if (!leiaute_.erroCalculo.isEmpty()) throw;
    }
    return false;
}

bool ModeloDemonstrativo::calcula()
{
    return calculaPassos([](int) { return true; });
}

bool ModeloDemonstrativo::calculaAoDeixar(int endereco)
{
    // The steps that name no trigger follow every box; the others only their own.
    const QList<int> proprios = aoSair_.value(endereco);
    return calculaPassos([&](int i) { return !leiaute_.calculo.at(i).temGatilho() || proprios.contains(i); });
}

bool ModeloDemonstrativo::calculaPassos(const std::function<bool(int passo)>& escolhe)
{
    // Each formula is a step of its own. One that cannot be made (a value that holds no amount)
    // leaves its target as it was, and so does every later formula that reads that target:
    // no total is made of a value nobody typed, and the others are still made.
    QSet<int> naoFeitos;   // Endereco of the values left as they were
    bool completo = true;
    struct EmCurso {
        QSet<int>& passos;
        int i;
        EmCurso(QSet<int>& p, int passo) : passos(p), i(passo) { passos.insert(i); }
        ~EmCurso() { passos.remove(i); }
    };
    struct Nivel {
        int& n;
        explicit Nivel(int& p) : n(++p) {}
        ~Nivel() { --n; }
    };
    const auto passos = [&] {
        const Nivel nivel(profundidade_);
        for (int i = 0; i < leiaute_.calculo.size(); ++i) {
            if (!escolhe(i)) continue;
            const PassoCalculo& p = leiaute_.calculo.at(i);
            const EmCurso emCurso(emCurso_, i);
            if (!p.regra.isEmpty()) {
                if (!regra) throw std::logic_error("ModeloDemonstrativo: regra sem implementação: " + p.regra.toStdString());
                if (regra(p.regra)) continue;
                completo = false;
                return;
            }
            const Formula& f = p.formula;
            bool feito = true;
            for (int t : f.termos) feito = feito && !naoFeitos.contains(std::abs(t));
            feito = feito && calcula([&] {
                AplicaFormulas(
                    {f}, [&](int e) { return valor(CampoDe(e), ColunaDe(e)); },
                    [&](int e, Moeda v) { escreve(CampoDe(e), ColunaDe(e), v); });
            });
            if (!feito) naoFeitos.insert(f.alvo);
        }
    };
    if (leiaute_.erroCalculo.isEmpty()) {
        passos();
    } else {
        try {
            passos();
        } catch (const std::exception& e) {
            completo = false;
            if (aoFalhar) aoFalhar(e);
        }
    }
    // What a computation inside another one met is told when the outer one ends.
    if (profundidade_ == 0) {
        const std::optional<QString> ilegivel = ilegivel_;
        ilegivel_.reset();
        if (aoTerminar) aoTerminar(ilegivel);
    }
    return completo;
}

}  // namespace comum
