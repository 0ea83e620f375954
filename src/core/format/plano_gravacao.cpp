/*
 * Works out once, at construction, what each piece of a quiz weighs as written and which questions
 * block the import or have no right answer; the const methods then answer from those results and
 * the caller's choices. Indexes into the original questions are the common currency: the kept ones
 * are grouped into parts, and the parts drive both the questions put to the author and the
 * writing. Existing files are looked up on disk at each call, so those answers can change between
 * calls. Writing prepares every part first, then puts them in place, then removes leftover parts.
 */
#include "format/plano_gravacao.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "comum/achado.h"
#include "quiz/verificacao.h"

namespace quizarno::format {
namespace {

// Uses lstat, not stat, so a symbolic link counts as existing even when its target is gone.
bool Existe(const std::string& caminho) {
    struct stat st {};
    return ::lstat(caminho.c_str(), &st) == 0;
}

bool TemErroProprio(const quiz::Questao& q) {
    return std::any_of(q.achados.begin(), q.achados.end(),
                       [](const comum::Achado& a) { return a.gravidade == comum::Gravidade::Erro; });
}

}  // namespace

PlanoDeGravacao::PlanoDeGravacao(QuizRepartido pecas, const quiz::Quiz& verificado, std::string caminho,
                                 cp1252::FormaSaida forma)
    : pecas_(std::move(pecas)), caminho_(std::move(caminho)), forma_(forma) {
    // Sizes are taken after conversion because the limit is on bytes as written, which can differ
    // from the length of the internal text.
    cp1252::ConversorSaida conversor(forma_);
    abertura_ = conversor.Converter(pecas_.abertura).size();
    fechamento_ = conversor.Converter(pecas_.fechamento).size();
    tamanhos_.reserve(pecas_.questoes.size());
    for (const std::string_view q : pecas_.questoes)
        tamanhos_.push_back(conversor.Converter(q).size());
    // A check ends at the first rule that makes Moodle refuse the whole file, so the questions a later
    // rule would refuse show only once those are out: the rest is checked again, until Moodle takes it
    // or no question of it is to blame. Each round leaves out one question at least.
    std::vector<std::size_t> restantes(pecas_.questoes.size());
    // restantes maps a position in the current reading to the original index. With questions 0 to
    // 3 and 1 left out it is {0, 2, 3}, so a finding at position 1 of the next reading is recorded
    // as question 2.
    for (std::size_t i = 0; i < restantes.size(); ++i)
        restantes[i] = i;
    const quiz::Quiz* atual = &verificado;
    quiz::Quiz outra;
    // Findings are matched to pieces by position, so a reading with another number of questions
    // ends the search; if that is the first one, all three lists stay empty.
    while (atual->questoes.size() == restantes.size()) {
        std::vector<std::size_t> mantidas;
        bool alguma = false;
        for (std::size_t j = 0; j < restantes.size(); ++j) {
            const quiz::Questao& q = atual->questoes[j];
            const bool para = TemErroProprio(q);
            const bool semResposta = quiz::SemRespostaCerta(q);
            if (para)
                quePara_.push_back(restantes[j]);
            if (semResposta)
                semResposta_.push_back(restantes[j]);
            // A question can be in both cause lists, but enters deixadas_ once; Questoes subtracts
            // its size and depends on that.
            if (para || semResposta) {
                deixadas_.push_back(restantes[j]);
                alguma = true;
            } else {
                mantidas.push_back(restantes[j]);
            }
        }
        if (!alguma || mantidas.empty())
            break;
        restantes = std::move(mantidas);
        cp1252::Texto resto(pecas_.abertura);
        for (const std::size_t i : restantes)
            resto += pecas_.questoes[i];
        resto += pecas_.fechamento;
        outra = quiz::Verificar(cp1252::QuizParaSaida(resto));
        if (outra.aceito)
            break;
        atual = &outra;
    }
    // Each round appends its own finds, so the lists are ordered only within a round. Mantidas
    // walks deixadas_ with a single forward iterator and needs it ascending.
    std::sort(quePara_.begin(), quePara_.end());
    std::sort(semResposta_.begin(), semResposta_.end());
    std::sort(deixadas_.begin(), deixadas_.end());
    // Leaving out everything would write a quiz without questions, so nothing is left out then;
    // the two cause lists keep their entries.
    if (deixadas_.size() == pecas_.questoes.size())
        deixadas_.clear();
}

std::vector<std::size_t> PlanoDeGravacao::Mantidas(bool deixarDeFora) const {
    std::vector<std::size_t> r;
    r.reserve(pecas_.questoes.size());
    auto fora = deixadas_.begin();
    for (std::size_t i = 0; i < pecas_.questoes.size(); ++i) {
        if (deixarDeFora && fora != deixadas_.end() && *fora == i) {
            ++fora;
            continue;
        }
        r.push_back(i);
    }
    return r;
}

std::size_t PlanoDeGravacao::Questoes(bool deixarDeFora) const {
    return pecas_.questoes.size() - (deixarDeFora ? deixadas_.size() : 0);
}

std::size_t PlanoDeGravacao::Tamanho(bool deixarDeFora) const {
    std::size_t total = abertura_ + fechamento_;
    for (const std::size_t i : Mantidas(deixarDeFora))
        total += tamanhos_[i];
    return total;
}

// A file of exactly the limit does not pass it.
bool PlanoDeGravacao::PassaDoLimite(const EscolhasGravacao& escolhas) const {
    return Questoes(escolhas.deixarDeFora) >= 2 && Tamanho(escolhas.deixarDeFora) > escolhas.limite;
}

// Only the last extension is set apart: "a/prova.v2.xml" with n = 3 gives "a/prova.v2-3.xml".
std::string PlanoDeGravacao::NomeDaParte(const std::string& base, std::size_t n) {
    const std::filesystem::path p(base);
    std::filesystem::path nome = p.stem();
    nome += "-" + std::to_string(n);
    nome += p.extension();
    return (p.parent_path() / nome).string();
}

std::vector<ParteGravada> PlanoDeGravacao::Partes(const EscolhasGravacao& escolhas) const {
    const std::vector<std::size_t> mantidas = Mantidas(escolhas.deixarDeFora);
    if (!escolhas.dividir)
        return {{caminho_, mantidas, Tamanho(escolhas.deixarDeFora), false}};
    // Questions in order, a part closed when the next question would take it past the limit; a question
    // that alone passes it gets a part of its own.
    std::vector<ParteGravada> partes;
    // With limit 100, opening 10, closing 5 and questions of 40, 40 and 90, the first two reach 90
    // and close at 95, since the third would make 185. The third then gets its own part of 105,
    // marked as over the limit.
    ParteGravada parte;
    parte.tamanho = abertura_;
    auto fechar = [&] {
        parte.tamanho += fechamento_;
        parte.acimaDoLimite = parte.tamanho > escolhas.limite;
        parte.caminho = NomeDaParte(caminho_, partes.size() + 1);
        partes.push_back(std::move(parte));
        parte = {};
        parte.tamanho = abertura_;
    };
    for (const std::size_t i : mantidas) {
        // The running size lacks the closing until fechar adds it, hence its place in this sum.
        // The empty test keeps an oversized question from closing a part that has none.
        if (!parte.questoes.empty() && parte.tamanho + tamanhos_[i] + fechamento_ > escolhas.limite)
            fechar();
        parte.questoes.push_back(i);
        parte.tamanho += tamanhos_[i];
    }
    // Closes the part still open; it runs even with no questions, so a split gives at least one
    // file.
    fechar();
    return partes;
}

std::vector<std::string> PlanoDeGravacao::Substituidas(const EscolhasGravacao& escolhas) const {
    std::vector<std::string> r;
    for (const ParteGravada& p : Partes(escolhas))
        if (p.caminho != "-" && Existe(p.caminho))
            r.push_back(p.caminho);
    return r;
}

std::vector<std::string> PlanoDeGravacao::Antigas(const EscolhasGravacao& escolhas) const {
    const std::size_t partes = Partes(escolhas).size();
    std::vector<std::string> r;
    if (!escolhas.dividir)
        return r;
    // The scan stops at the first missing number: after two parts, with 3, 4 and 6 on disk, it
    // returns 3 and 4 and leaves 6.
    for (std::size_t n = partes + 1;; ++n) {
        std::string nome = NomeDaParte(caminho_, n);
        if (!Existe(nome))
            break;
        r.push_back(std::move(nome));
    }
    return r;
}

GravacaoFeita PlanoDeGravacao::Gravar(const EscolhasGravacao& escolhas, const std::string& origem) const {
    GravacaoFeita feita;
    std::vector<ParteGravada> partes = Partes(escolhas);
    // Every target is compared with the bank before the first one is opened.
    if (!origem.empty()) {
        for (const ParteGravada& p : partes) {
            if ((feita.falha = NaoEhAOrigem(p.caminho, origem)))
                return feita;
        }
    }
    // Every file complete in its temporary file before any is renamed over its target.
    std::vector<std::unique_ptr<arquivo::Gravacao>> gravacoes;
    cp1252::ConversorSaida conversor(forma_);
    for (const ParteGravada& p : partes) {
        auto g = std::make_unique<arquivo::Gravacao>();
        arquivo::Falha falha = g->Abrir(p.caminho);
        // After a failure the remaining writes are skipped, so the first failure is the one
        // reported.
        auto escreve = [&](std::string_view texto) {
            if (!falha)
                falha = g->Escrever(conversor.Converter(texto));
        };
        escreve(pecas_.abertura);
        for (const std::size_t i : p.questoes)
            escreve(pecas_.questoes[i]);
        escreve(pecas_.fechamento);
        if (!falha)
            falha = g->Preparar();
        if (falha) {
            feita.falha = std::move(falha);
            return feita;  // the temporary files go with their writings
        }
        gravacoes.push_back(std::move(g));
    }
    for (auto& g : gravacoes) {
        if ((feita.falha = g->Concluir()))
            return feita;
    }
    // Runs after the new parts are in place, so an earlier failure leaves the old ones alone. One
    // that cannot be removed does not fail the save; it is just missing from removidas.
    for (std::string& antiga : Antigas(escolhas)) {
        std::error_code ec;
        if (std::filesystem::remove(antiga, ec))
            feita.removidas.push_back(std::move(antiga));
    }
    feita.partes = std::move(partes);
    return feita;
}

// An empty result means the target may be written.
arquivo::Falha NaoEhAOrigem(const std::string& destino, const std::string& origem) {
    if (destino == "-" || origem.empty() || !arquivo::MesmoArquivo(destino, origem))
        return std::nullopt;
    return "não foi possível gravar \"" + destino +
           "\": é o próprio banco de questões, que ficaria perdido; escolha outro nome";
}

}  // namespace quizarno::format
