#include "quiz/leitor.h"

#include <algorithm>
#include <cstring>
#include <deque>

#include "cp1252/conversao.h"
#include "quiz/arvore.h"
#include "quiz/leitura.h"
#include "quiz/php.h"
#include "quiz/regras.h"
#include "quiz/utf8_valido.h"

namespace quizarno::quiz {

namespace {

// Moodle hands the parser pieces of this size; the file is read in larger blocks.
constexpr std::size_t kPedaco = 4096;
constexpr std::size_t kBloco = 1 << 16;
// The parsed text's first bytes kept for the XML declaration.
constexpr std::size_t kComeco = 4096;
// How far past "<question" a question's name is looked for in text Moodle never parses.
constexpr std::size_t kAlcanceDoNome = 1 << 16;

// PHP's trim() set.
bool Branco(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\0' || c == '\x0B';
}

// Well-formed UTF-8 checked block by block, a sequence cut by a block's end carried to the next one.
class ValidadorUtf8 {
  public:
    // The offset (in the whole input) where the first bad sequence starts, npos while there is none.
    std::size_t Ruim() const { return ruim_; }
    bool SoAscii() const { return soAscii_; }

    void Validar(std::string_view bloco, std::size_t offset) {
        if (ruim_ != std::string_view::npos)
            return;
        std::size_t i = 0;
        if (!cauda_.empty()) {
            // Complete the sequence the last block cut.
            while (i < bloco.size() && cauda_.size() < 4 && !Completa(cauda_))
                cauda_ += bloco[i++];
            if (!Completa(cauda_)) {
                if (i >= bloco.size() && cauda_.size() < 4)
                    return;  // still cut
            }
            if (PrimeiroByteForaDeUtf8(cauda_) != std::string_view::npos) {
                ruim_ = inicioCauda_;
                return;
            }
            cauda_.clear();
        }
        const std::string_view resto = bloco.substr(i);
        // The trailing bytes of an unfinished sequence wait for the next block.
        std::size_t fim = resto.size();
        for (std::size_t k = 1; k <= 3 && k <= resto.size(); ++k) {
            const auto c = static_cast<unsigned char>(resto[resto.size() - k]);
            if (c >= 0xC0) {
                const std::size_t tamanho = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
                if (tamanho > k)
                    fim = resto.size() - k;
                break;
            }
            if (c < 0x80)
                break;
        }
        const std::string_view completo = resto.substr(0, fim);
        if (soAscii_)
            soAscii_ = std::all_of(completo.begin(), completo.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        const std::size_t p = PrimeiroByteForaDeUtf8(completo);
        if (p != std::string_view::npos) {
            ruim_ = offset + i + p;
            return;
        }
        if (fim < resto.size()) {
            cauda_.assign(resto.substr(fim));
            inicioCauda_ = offset + i + fim;
            soAscii_ = false;
        }
    }

    // At the end of the input: a sequence still cut is a bad one.
    void Terminar() {
        if (ruim_ == std::string_view::npos && !cauda_.empty())
            ruim_ = inicioCauda_;
    }

  private:
    static bool Completa(const std::string& s) {
        const auto c = static_cast<unsigned char>(s[0]);
        const std::size_t tamanho = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return s.size() >= tamanho;
    }

    std::string cauda_;
    std::size_t inicioCauda_ = 0;
    std::size_t ruim_ = std::string_view::npos;
    bool soAscii_ = true;
};

// The text the parser gets, as Moodle makes it of the file: a UTF-8 BOM dropped; the CRs of a file that
// has CRs and no LF removed; blanks trimmed at both ends (PHP's trim). Handed out in Moodle's pieces of
// 4096 bytes, read from the file in larger blocks, never the whole file at once.
class Entrada {
  public:
    // With `validar`, the bytes are checked to be UTF-8 on the way, and the text ends at the block holding
    // the first bad one (Moodle never parses such a file).
    Entrada(arquivo::Fonte& fonte, bool validar) : fonte_(fonte), validar_(validar) {
        std::size_t p = 0;
        const std::string_view bom = fonte_.Ler(0, 3);
        if (bom == "\xEF\xBB\xBF")
            p = 3;
        // A file with CR line ends and no LF: one look for an LF, which a usual file has on its first line.
        bool temCr = false, temLf = false;
        for (std::size_t o = p; !temLf;) {
            const std::string_view b = fonte_.Ler(o, kBloco);
            if (b.empty())
                break;
            temLf = b.find('\n') != std::string_view::npos;
            temCr = temCr || b.find('\r') != std::string_view::npos;
            o += b.size();
        }
        semCr_ = temCr && !temLf;
        // The leading blanks, and the line ends among them (CR LF is one, a lone CR one).
        bool cr = false;
        for (bool parar = false; !parar;) {
            const std::string_view b = fonte_.Ler(p, kBloco);
            if (b.empty())
                break;
            std::size_t i = 0;
            for (; i < b.size() && Branco(b[i]); ++i) {
                if (b[i] == '\n' || cr)
                    ++antes_;
                cr = b[i] == '\r';
            }
            p += i;
            parar = i < b.size();
        }
        if (cr)
            ++antes_;
        inicio_ = p;
        pos_ = p;
        linhas_ = LinhasXml(antes_, semCr_);
    }

    // The next piece: kPedaco bytes, fewer only for the last; empty at the end.
    std::string_view Pedaco() {
        if (ini_ > (1 << 20)) {
            dados_.erase(0, ini_);
            util_ -= ini_;
            ini_ = 0;
        }
        while (!fim_ && util_ - ini_ < kPedaco)
            LerBloco();
        const std::size_t n = std::min(kPedaco, util_ - ini_);
        const std::string_view pedaco(dados_.data() + ini_, n);
        if (comeco_.size() < kComeco)
            comeco_.append(pedaco.substr(0, kComeco - comeco_.size()));
        ini_ += n;
        entregues_ += n;
        return pedaco;
    }

    std::size_t Inicio() const { return inicio_; }
    std::size_t Antes() const { return antes_; }
    bool SemCr() const { return semCr_; }
    const LinhasXml& Linhas() const { return linhas_; }
    // Bytes of the parsed text handed out so far; bytes of the file read so far.
    std::size_t Entregues() const { return entregues_; }
    std::size_t Lidos() const { return pos_; }
    const std::string& Comeco() const { return comeco_; }
    bool SoAscii() const { return utf8_.SoAscii(); }
    // The offset in the file of the first byte that is not UTF-8; npos when there is none.
    std::size_t Ruim() const { return utf8_.Ruim(); }

  private:
    void LerBloco() {
        const std::string_view b = fonte_.Ler(pos_, kBloco);
        if (b.empty()) {
            fim_ = true;
            if (validar_)
                utf8_.Terminar();
            return;
        }
        if (validar_) {
            utf8_.Validar(b, pos_);
            if (utf8_.Ruim() != std::string_view::npos) {
                fim_ = true;
                return;
            }
        }
        pos_ += b.size();
        const std::size_t antes = dados_.size();
        if (semCr_) {
            for (const char c : b) {
                if (c == '\r')
                    linhas_.CrRemovido(feitos_);
                else
                    dados_ += c, ++feitos_;
            }
        } else {
            dados_.append(b);
            feitos_ += b.size();
        }
        // Trailing blanks are handed out only once something follows them.
        for (std::size_t i = dados_.size(); i > antes; --i)
            if (!Branco(dados_[i - 1])) {
                util_ = i;
                break;
            }
    }

    arquivo::Fonte& fonte_;
    bool validar_;
    ValidadorUtf8 utf8_;
    bool semCr_ = false;
    std::size_t antes_ = 0;
    std::size_t inicio_ = 0;
    LinhasXml linhas_{0, false};
    std::size_t pos_ = 0;        // next byte of the file to read
    std::size_t feitos_ = 0;     // bytes of parsed text made so far
    std::size_t entregues_ = 0;  // of them, handed out
    std::string dados_;          // parsed text not yet handed out, from ini_
    std::size_t ini_ = 0;
    std::size_t util_ = 0;  // dados_ up to its last byte that is not a blank
    bool fim_ = false;
    std::string comeco_;
};

// The questions of text Moodle never parses (a file refused, or what follows the point where the parser
// stopped): each "<question" start tag is one, and its name is taken when <name><text> follows at once.
// The first CDATA section of at least `minimo` bytes, read through the file once (only when the parser
// gave up on one, so never on the way of a sound file).
regras::SecaoLonga PrimeiraSecaoLonga(arquivo::Fonte& fonte, std::size_t minimo) {
    constexpr std::size_t kBloco = std::size_t{1} << 20;
    constexpr std::string_view kAbre = "<![CDATA[", kFecha = "]]>";
    regras::SecaoLonga r;
    std::string ultimo;  // the last start tag's name other than "text"
    std::size_t linha = 1, inicio = 0, linhaInicio = 0;
    bool dentro = false;
    std::size_t pos = 0;
    while (pos < fonte.Tamanho()) {
        const std::string_view v = fonte.Ler(pos, kBloco + 16);  // a marker may straddle two blocks
        if (v.empty())
            break;
        const std::size_t limite = std::min(kBloco, v.size());
        std::size_t i = 0;
        for (; i < limite; ++i) {
            const char c = v[i];
            if (c == '\n')
                ++linha;
            if (dentro) {
                if (c == ']' && v.substr(i, 3) == kFecha) {
                    dentro = false;
                    const std::size_t bytes = pos + i - inicio - kAbre.size();
                    if (bytes >= minimo) {
                        r.linha = linhaInicio;
                        r.bytes = bytes;
                        r.elemento = ultimo;
                        return r;
                    }
                    i += 2;
                }
            } else if (c == '<') {
                if (v.substr(i, kAbre.size()) == kAbre) {
                    dentro = true;
                    inicio = pos + i;
                    linhaInicio = linha;
                    i += kAbre.size() - 1;
                } else if (i + 1 < v.size() && v[i + 1] != '/' && v[i + 1] != '!' && v[i + 1] != '?') {
                    const std::size_t fim = v.find_first_of(" \t\r\n/>", i + 1);
                    const std::string_view nome =
                        v.substr(i + 1, fim == std::string_view::npos ? 0 : fim - i - 1);
                    if (!nome.empty() && nome != "text")
                        ultimo = std::string(nome);
                }
            }
        }
        pos += i;  // past the block, and past a marker that ran over its end
    }
    if (dentro && fonte.Tamanho() - inicio - kAbre.size() >= minimo) {
        r.linha = linhaInicio;
        r.bytes = fonte.Tamanho() - inicio - kAbre.size();
        r.elemento = ultimo;
    }
    return r;
}

void QuestoesBrutas(arquivo::Fonte& fonte, std::size_t desde, std::string_view porque, Quiz& quiz) {
    Entrada entrada(fonte, false);
    std::string janela;      // parsed text from `base` on
    std::size_t base = 0;    // offset of janela[0] in the parsed text
    std::size_t linhas = 0;  // line ends before `base` (files with LF or CR LF)
    bool fim = false;
    const auto Mais = [&] {
        const std::string_view p = entrada.Pedaco();
        fim = p.empty();
        janela.append(p);
    };
    // Drops janela[0, ate), counting its line ends; a CR at the very end stays until its next byte is known.
    const auto Descartar = [&](std::size_t ate) {
        if (ate > 0 && ate == janela.size() && janela[ate - 1] == '\r')
            --ate;
        for (std::size_t i = 0; i < ate; ++i)
            if (janela[i] == '\n' || (janela[i] == '\r' && janela[i + 1] != '\n'))
                ++linhas;
        janela.erase(0, ate);
        base += ate;
    };
    const auto Linha = [&](std::size_t p) {  // p: index in janela
        if (entrada.SemCr())
            return entrada.Linhas().Linha(0, base + p, true);
        std::size_t n = linhas + 1 + entrada.Antes();
        for (std::size_t i = 0; i < p; ++i)
            if (janela[i] == '\n' || (janela[i] == '\r' && janela[i + 1] != '\n'))
                ++n;
        return n;
    };
    while (!fim && base + janela.size() < desde + 1)
        Mais();
    if (desde > base)
        Descartar(std::min(janela.size(), desde - base));
    constexpr std::string_view kQuestion = "<question";
    for (;;) {
        std::size_t p = janela.find(kQuestion);
        while (p == std::string::npos && !fim) {
            Descartar(janela.size() > kQuestion.size() ? janela.size() - kQuestion.size() : 0);
            Mais();
            p = janela.find(kQuestion);
        }
        if (p == std::string::npos)
            break;
        Descartar(p);
        while (!fim && janela.size() < kAlcanceDoNome)
            Mais();
        const std::string_view texto = janela;
        const std::size_t depois = kQuestion.size();
        if (depois >= texto.size())
            break;
        const char c = texto[depois];
        if (!(c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == '>' ||
              c == '/')) {
            Descartar(1);
            continue;
        }
        Questao q;
        q.numero = quiz.questoes.size() + 1;
        q.linha = Linha(0);
        const std::size_t fimTag = texto.find('>', depois);
        if (fimTag != std::string_view::npos) {
            std::size_t i = fimTag + 1;
            const auto brancos = [&] {
                while (i < texto.size() &&
                       std::string_view(" \t\n\v\f\r").find(texto[i]) != std::string_view::npos)
                    ++i;
            };
            brancos();
            if (texto.compare(i, 6, "<name>") == 0) {
                i += 6;
                brancos();
                if (texto.compare(i, 6, "<text>") == 0) {
                    const std::size_t fimNome = texto.find("</text>", i + 6);
                    if (fimNome != std::string_view::npos) {
                        std::string nome(php::Apara(texto.substr(i + 6, fimNome - i - 6)));
                        if (PrimeiroByteForaDeUtf8(nome) != std::string::npos)
                            nome = cp1252::ParaUtf8(nome);  // a file refused for its encoding
                        // Markup or a line break: the text ran past its own element, no name to show.
                        if (nome.find_first_of("<\r\n") != std::string::npos)
                            nome.clear();
                        q.nome = nome;
                    }
                }
            }
        }
        if (!porque.empty())
            q.achados.push_back(comum::Achado{q.linha, std::to_string(q.numero), comum::Gravidade::Erro,
                                              cp1252::DeUtf8(std::string(porque))});
        quiz.questoes.push_back(std::move(q));
        Descartar(1);
    }
}

// Line and column (1-based) of the byte at `offset` of the file.
std::pair<std::size_t, std::size_t> LinhaEColuna(arquivo::Fonte& fonte, std::size_t offset) {
    std::size_t linha = 1, inicioLinha = 0;
    for (std::size_t o = 0; o < offset;) {
        const std::string_view b = fonte.Ler(o, std::min(kBloco, offset - o + 1));
        if (b.empty())
            break;
        for (std::size_t i = 0; i < b.size() && o + i < offset; ++i)
            if (b[i] == '\n' || (b[i] == '\r' && (i + 1 < b.size() ? b[i + 1] != '\n' : true))) {
                ++linha;
                inicioLinha = o + i + 1;
            }
        o += b.size();
    }
    return {linha, offset - inicioLinha + 1};
}

}  // namespace

struct LeitorDeQuiz::Estado {
    Estado(arquivo::Fonte& f, const OpcoesVerificacao& o)
        : fonte(f), opcoes(o), entrada(f, true), analisador(entrada.Linhas(), true) {}

    arquivo::Fonte& fonte;
    OpcoesVerificacao opcoes;
    Entrada entrada;
    AnalisadorXml analisador;
    std::deque<Elemento> prontos;
    std::vector<Questao> questoes;  // what is kept of each question read
    std::vector<regras::Resumo> resumos;
    std::size_t contadas = 0;  // questions met, read or skipped
    std::size_t pular = 0;
    bool recusadoPeloNome = false;
    bool parado = false;  // no piece left, or the parser failed
    bool terminado = false;
    bool parou = false;  // a question with fewer than two answers was met
    ArvoreXml arvore;    // once terminado: where the parser stood

    void Terminar() {
        if (terminado)
            return;
        terminado = true;
        arvore = analisador.Terminar();
        for (Elemento& el : analisador.TirarProntos())
            prontos.push_back(std::move(el));
    }

    // The next child of the root that is a question of a quiz; false at the end.
    bool ProximoElemento(Elemento& el) {
        for (;;) {
            while (prontos.empty()) {
                if (parado) {
                    Terminar();
                    if (prontos.empty())
                        return false;
                    break;
                }
                const std::string_view pedaco = entrada.Pedaco();
                if (pedaco.empty() || !analisador.Alimentar(pedaco))
                    parado = true;
                for (Elemento& pronto : analisador.TirarProntos())
                    prontos.push_back(std::move(pronto));
            }
            el = std::move(prontos.front());
            prontos.pop_front();
            const Elemento* raiz = analisador.Raiz();
            if (raiz != nullptr && raiz->nome == "quiz" && el.nome == "question")
                return true;
        }
    }
};

LeitorDeQuiz::LeitorDeQuiz(arquivo::Fonte& fonte, const OpcoesVerificacao& opcoes)
    : e_(std::make_unique<Estado>(fonte, opcoes)) {
    Quiz quiz;
    e_->recusadoPeloNome = regras::RecusaPeloNome(quiz, opcoes);
}

LeitorDeQuiz::~LeitorDeQuiz() = default;

std::optional<QuestaoLida> LeitorDeQuiz::Proxima() {
    Estado& e = *e_;
    if (e.recusadoPeloNome)
        return std::nullopt;
    Elemento el;
    while (e.ProximoElemento(el)) {
        ++e.contadas;
        if (e.pular > 0) {
            --e.pular;
            continue;
        }
        QuestaoLida q;
        q.numero = e.contadas;
        q.linha = el.linha;
        const Leitura leitura = LerQuestao(el, q);
        q.escritas = static_cast<std::size_t>(std::count_if(q.respostas.begin(), q.respostas.end(),
                                                            [](const Resposta& r) { return !r.EmBranco(); }));
        const regras::Resumo resumo = regras::ConferirQuestao(q, leitura, e.opcoes, e.parou);
        e.parou = e.parou || resumo.menosDeDuas;
        e.questoes.push_back(static_cast<const Questao&>(q));
        e.resumos.push_back(resumo);
        return q;
    }
    return std::nullopt;
}

void LeitorDeQuiz::Pular(std::size_t n) {
    Estado& e = *e_;
    e.pular += n;
    // The questions already parsed, whole, count first.
    std::size_t prontas = 0;
    for (const Elemento& el : e.prontos)
        prontas += el.nome == "question" ? 1 : 0;
    prontas += e.analisador.QuestaoAberta() ? 1 : 0;
    e.analisador.PularProximos(e.pular > prontas ? e.pular - prontas : 0);
}

std::size_t LeitorDeQuiz::Lidos() const {
    return e_->entrada.Lidos();
}

Quiz LeitorDeQuiz::Fim() {
    Estado& e = *e_;
    while (Proxima()) {
    }
    e.Terminar();
    Quiz quiz;
    quiz.tamanho = e.fonte.Tamanho();
    regras::AvisoDeTamanho(quiz, e.opcoes);
    if (regras::RecusaPeloNome(quiz, e.opcoes)) {
        QuestoesBrutas(e.fonte, 0, "", quiz);
        return quiz;
    }
    if (const std::size_t ruim = e.entrada.Ruim(); ruim != std::string_view::npos) {
        const auto [linha, coluna] = LinhaEColuna(e.fonte, ruim);
        const std::string_view byte = e.fonte.Ler(ruim, 1);
        regras::RecusaPelaCodificacao(quiz, byte.empty() ? 0 : static_cast<unsigned char>(byte[0]), linha,
                                      coluna);
        QuestoesBrutas(e.fonte, 0, "", quiz);
        return quiz;
    }
    if (e.arvore.erro != 0) {
        if (!e.arvore.longoDemais)
            regras::ErroDeXml(quiz, e.arvore);
        QuestoesBrutas(e.fonte, 0, "", quiz);
        // No section shorter than this is refused, whatever the text around it.
        if (e.arvore.longoDemais)
            regras::TextoLongoDemais(quiz, PrimeiraSecaoLonga(e.fonte, 9'000'000));
        return quiz;
    }
    regras::AvisoDeDeclaracao(quiz, e.entrada.Comeco(), e.entrada.SoAscii(), 1 + e.entrada.Antes());
    regras::AvisoDeElementosAbertos(quiz, e.arvore);
    quiz.questoes = std::move(e.questoes);
    // Questions in the part of the file the parser never reached.
    if (std::min(e.arvore.consumidos, e.entrada.Entregues()) < e.entrada.Entregues())
        QuestoesBrutas(e.fonte, e.arvore.consumidos, regras::NaoAlcancada(e.arvore.linhaParada), quiz);
    regras::Veredito(quiz, e.resumos, e.opcoes);
    return quiz;
}

}  // namespace quizarno::quiz
