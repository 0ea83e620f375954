/*
 * Predicts what Moodle does with an XML question file and records it as findings on the file or on
 * a question. Verificar runs a Verificador once and sorts each question's findings. The class
 * follows Moodle's order (name and encoding, parsing, reading, grades, saving) and returns at a
 * step that refuses the whole file, so each step can count on the ones before it. Questions and
 * findings gather in quiz_, while origem_ and cursor_ turn offsets in the parsed text into lines
 * of the original file. The summary and the full list are built afterwards from the finished Quiz.
 */
#include "quiz/verificacao.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "comum/decimal.h"
#include "cp1252/conversao.h"
#include "quiz/arvore.h"
#include "quiz/erro_xml.h"
#include "quiz/leitura.h"
#include "quiz/php.h"
#include "quiz/tex.h"
#include "quiz/utf8_valido.h"

namespace quizarno::quiz {

using comum::Achado;
using comum::Achados;
using comum::Gravidade;
using cp1252::Texto;

Achados TodosOsAchados(const Quiz& quiz) {
    Achados todos;
    for (const Achado& a : quiz.achados)
        if (a.linha > 0)
            todos.push_back(a);
    for (const Questao& q : quiz.questoes)
        todos.insert(todos.end(), q.achados.begin(), q.achados.end());
    for (const Achado& a : quiz.achados)
        if (a.linha == 0)
            todos.push_back(a);
    return todos;
}

namespace {

// Grades Moodle accepts for an answer (question_bank::fraction_options_full), as fractions.
constexpr double kNotasPositivas[] = {1.0,       0.9,       0.8333333, 0.8,       0.75, 0.7,  0.6666667,
                                      0.6,       0.5,       0.4,       0.3333333, 0.3,  0.25, 0.2,
                                      0.1666667, 0.1428571, 0.125,     0.1111111, 0.1,  0.05};

// The tolerance lets rounded grades through: 0.33333 is about 0.000003 from 0.3333333 and passes,
// while 0.33 is 0.0033 away and fails. Zero has its own test because the table holds only positive
// grades, each of which is also tried negated.
bool NotaPermitida(double f) {
    if (std::abs(f) < 0.00001)
        return true;
    for (double n : kNotasPositivas)
        if (std::abs(f - n) < 0.00001 || std::abs(f + n) < 0.00001)
            return true;
    return false;
}

// The allowed grade nearest to f, written as a fraction attribute ("33.33333").
std::string NotaMaisProxima(double f) {
    // Zero is the starting candidate, since the table lacks it, and the strict comparison keeps
    // the earlier candidate on a tie. For f = 0.33 the distance is 0.33 to 0, 0.03 to 0.3 and
    // 0.0033 to 0.3333333, which wins and is written "33.33333".
    double melhor = 0;
    for (double n : kNotasPositivas)
        for (double candidata : {n, -n})
            if (std::abs(f - candidata) < std::abs(f - melhor))
                melhor = candidata;
    std::string s = comum::EscreverDecimal(melhor * 100, 'f', 5);
    // With five decimals written there is a dot to stop this loop, so the zeros of a whole number
    // survive: "100.00000" becomes "100." here and "100" below.
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

// PHP's round($x, 2): half away from zero, after rounding to 15 significant digits.
double Arredonda2(double x) {
    // The trip through 15 digits removes binary noise before the rounding: 1.005 * 100 is held as
    // 100.49999999999999, is written as 100.5, rounds to 101 and gives 1.01 instead of 1.
    return std::round(comum::LerDecimal(comum::EscreverDecimal(x * 100, 'g', 15))->valor) / 100;
}

// The best grade among the answers Moodle saves (those with text); -1 when none has text.
double MelhorNota(const Questao& q) {
    // The start value doubles as the "no text" result, so callers test for a negative number
    // before they use the grade.
    double melhor = -1;
    for (const Resposta& r : q.respostas)
        if (!r.EmBranco())
            melhor = std::max(melhor, r.fracao);
    return melhor;
}

// A percentage for a message: "0", "50", "33.33333".
std::string Porcento(double fracao) {
    // Seven significant digits match the precision of the grade table: 0.3333333 gives "33.33333",
    // and 0.5 gives "50" with no trailing zeros.
    return comum::EscreverDecimal(fracao * 100, 'g', 7);
}

// Groups digits in threes with dots, the Portuguese way. A dot goes in where the number of digits
// still to write is a multiple of 3: for 10000000 that is before the digits at i = 2 and i = 5,
// giving "10.000.000".
std::string Bytes(std::size_t n) {
    const std::string d = std::to_string(n);
    std::string r;
    for (std::size_t i = 0; i < d.size(); ++i) {
        if (i > 0 && (d.size() - i) % 3 == 0)
            r += '.';
        r += d[i];
    }
    return r;
}

// "2,4 MB", "512 KB", "1.000 bytes".
std::string Tamanho(std::size_t n) {
    // Units are powers of 1024: 2500000 / 1048576 is 2.38, written "2,4 MB", and 524288 / 1024 is
    // 512.0, whose ",0" is dropped to give "512 KB".
    if (n < 1024)
        return Bytes(n) + " bytes";
    const bool mega = n >= 1024 * 1024;
    std::string s =
        comum::EscreverDecimal(static_cast<double>(n) / (mega ? 1024.0 * 1024.0 : 1024.0), 'f', 1);
    std::replace(s.begin(), s.end(), '.', ',');
    if (s.ends_with(",0"))
        s.resize(s.size() - 2);
    return s + (mega ? " MB" : " KB");
}

// "2, 5 e 9" (at most 10 numbers, then "…").
std::string ListaDeNumeros(const std::vector<std::size_t>& ns) {
    // " e " goes only before the true last number. With 11 or more the loop ends at the tenth
    // without reaching it, so the list has commas throughout and ends in ", …".
    std::string r;
    for (std::size_t i = 0; i < ns.size() && i < 10; ++i) {
        if (i > 0)
            r += (i + 1 == ns.size()) ? " e " : ", ";
        r += std::to_string(ns[i]);
    }
    if (ns.size() > 10)
        r += ", …";
    return r;
}

// Holds the state of one check and is good for a single Verificar call, which moves quiz_ out. It
// keeps a view of the bytes and a reference to the options, so the caller's objects must outlive
// it.
class Verificador {
  public:
    Verificador(std::string_view bytes, const OpcoesVerificacao& o) : bytes_(bytes), opcoes_(o) {}
    Quiz Verificar();

  private:
    void Arquivo(Gravidade g, std::size_t linha, const std::string& utf8) {
        quiz_.achados.push_back(Achado{linha, {}, g, cp1252::DeUtf8(utf8)});
    }
    // Takes the label from q.numero, so the number must be set before the first finding is added.
    void DaQuestao(Questao& q, Gravidade g, std::size_t linha, const std::string& utf8) {
        q.achados.push_back(Achado{linha, std::to_string(q.numero), g, cp1252::DeUtf8(utf8)});
    }
    std::size_t LinhaDoOffset(std::size_t offsetDados);
    void QuestoesBrutas(std::string_view texto, std::size_t inicioNosDados, std::string_view porque);
    bool Recusa();
    void ErroDeXml(const ArvoreXml& arvore);
    void TextoLongoDemais(std::string_view dados);
    bool AbortaSe(const std::vector<std::size_t>& culpadas, std::string_view motivo);
    void ConferirDeclaracao(std::string_view dados);

    std::string_view bytes_;
    const OpcoesVerificacao& opcoes_;
    Quiz quiz_;
    OrigemXml origem_;
    // Where LinhaDoOffset stopped: posicao counts bytes of the original file, offset counts bytes
    // of the parsed text, and linha is the line reached. Keeping it makes a series of rising
    // offsets cost one pass over the file instead of one pass each.
    struct {
        std::size_t posicao = 0, offset = 0, linha = 1;
    } cursor_;
};

// Line in the file of an offset into the parsed text; offsets asked for must not decrease.
std::size_t Verificador::LinhaDoOffset(std::size_t offsetDados) {
    const std::string_view o = origem_.original;
    // On the first call, counts the lines in what was cut before the parsed text (BOM, leading
    // blanks). These bytes move posicao but not offset, which starts at 0 where the parsed text
    // does.
    if (cursor_.posicao == 0 && cursor_.linha == 1) {
        for (; cursor_.posicao < origem_.inicio; ++cursor_.posicao)
            if (o[cursor_.posicao] == '\n' ||
                (o[cursor_.posicao] == '\r' &&
                 (cursor_.posicao + 1 >= o.size() || o[cursor_.posicao + 1] != '\n')))
                ++cursor_.linha;
    }
    for (; cursor_.posicao < o.size() && cursor_.offset < offsetDados; ++cursor_.posicao) {
        const char c = o[cursor_.posicao];
        if (!(origem_.semCr && c == '\r'))
            ++cursor_.offset;
        // A CR before an LF is left for the LF to count, so CRLF ends one line, not two.
        if (c == '\n' || (c == '\r' && (cursor_.posicao + 1 >= o.size() || o[cursor_.posicao + 1] != '\n')))
            ++cursor_.linha;
    }
    // CRs removed just before the byte asked for still end lines before it.
    for (; origem_.semCr && cursor_.posicao < o.size() && o[cursor_.posicao] == '\r'; ++cursor_.posicao)
        ++cursor_.linha;
    return cursor_.linha;
}

// Whether a "<question" start tag begins at `p` of `texto`.
bool InicioDeQuestao(std::string_view texto, std::size_t p) {
    // The character after the nine of "<question" decides: a blank, ">" or "/" ends the tag name,
    // whereas "<questiontext" goes on with "t" and is rejected. A tag cut off by the end of the
    // text does not count either.
    const std::size_t depois = p + 9;
    if (texto.compare(p, 9, "<question") != 0 || depois >= texto.size())
        return false;
    const char c = texto[depois];
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == '>' || c == '/';
}

// Questions in text Moodle never parses (a refused file, or what follows the point where the parser
// stopped): each "<question" start tag is one, failed.
void Verificador::QuestoesBrutas(std::string_view texto, std::size_t inicioNosDados,
                                 std::string_view porque) {
    // Searches plain text rather than a tree, so it also works where the XML is broken. Positions
    // only rise, as LinhaDoOffset requires.
    for (std::size_t p = texto.find("<question"); p != std::string_view::npos;
         p = texto.find("<question", p + 1)) {
        const std::size_t depois = p + 9;
        if (depois >= texto.size())
            break;
        if (!InicioDeQuestao(texto, p))
            continue;
        Questao q;
        // Numbering goes on from the questions already listed, so those found after the parser's
        // stopping point follow the parsed ones.
        q.numero = quiz_.questoes.size() + 1;
        q.linha = LinhaDoOffset(inicioNosDados + p);
        // The name, when <name><text> follows at once.
        const std::size_t fimTag = texto.find('>', depois);
        if (fimTag != std::string_view::npos) {
            std::size_t i = fimTag + 1;
            const auto brancos = [&] {
                while (i < texto.size() &&
                       std::string_view(" \t\n\v\f\r").find(texto[i]) != std::string_view::npos)
                    ++i;
            };
            brancos();
            // The name is taken only if <name> and <text> come right after the question tag with
            // nothing but blanks between; otherwise the question is listed without one. i never
            // passes texto.size(), so compare cannot throw.
            if (texto.compare(i, 6, "<name>") == 0) {
                i += 6;
                brancos();
                if (texto.compare(i, 6, "<text>") == 0) {
                    const std::size_t fim = texto.find("</text>", i + 6);
                    if (fim != std::string_view::npos) {
                        q.nomeEscrito = std::string(php::Apara(texto.substr(i + 6, fim - i - 6)));
                        if (PrimeiroByteForaDeUtf8(q.nomeEscrito) != std::string::npos)
                            q.nomeEscrito =
                                cp1252::ParaUtf8(q.nomeEscrito);  // a file refused for its encoding
                        // Markup or a line break: the text ran past its own element, no name to show.
                        if (q.nomeEscrito.find_first_of("<\r\n") != std::string::npos)
                            q.nomeEscrito.clear();
                        q.nome = q.nomeEscrito;
                        q.temNome = !q.nome.empty();
                    }
                }
            }
        }
        // An empty reason means that a finding on the file already explains the failure, so the
        // question is only listed.
        if (!porque.empty())
            DaQuestao(q, Gravidade::Erro, q.linha, std::string(porque));
        quiz_.questoes.push_back(std::move(q));
    }
}

void Verificador::ErroDeXml(const ArvoreXml& a) {
    Arquivo(
        Gravidade::Erro, a.linhaErro,
        "XML malformado: " + CausaDoErroXml(a) + "; o Moodle recusa o arquivo e não importa nenhuma questão");
}

// The parser gave up on a CDATA section too long for it to hold, maybe only once past its end. The
// section is the first long one whose text, read alone up to the piece its end lies in, makes the parser
// give up as well; it is named with its question and field, which alone make Moodle refuse the file.
void Verificador::TextoLongoDemais(std::string_view dados) {
    // No section shorter than this is refused, whatever the text around it.
    constexpr std::size_t kCandidata = 9'000'000;
    std::size_t inicio = std::string_view::npos, fim = 0;
    for (std::size_t p = dados.find("<![CDATA["); p != std::string_view::npos;
         p = dados.find("<![CDATA[", fim)) {
        // A section without "]]>" runs to the end of the text; the next search then starts there
        // and ends the loop.
        fim = std::min(dados.find("]]>", p + 9), dados.size());
        if (fim - p - 9 < kCandidata)
            continue;
        // Rounds the end of the section, "]]>" included, up to a whole number of parser pieces. If
        // a piece were 100 bytes, fim = 250 would give (253 + 99) / 100 * 100 = 300.
        const std::size_t ate =
            std::min(dados.size(), (fim + 3 + kPedacoDoParser - 1) / kPedacoDoParser * kPedacoDoParser);
        // Each try parses the text again from its start, which is why only sections of at least
        // kCandidata bytes get this far.
        if (LerArvore(dados.substr(0, ate), origem_).longoDemais) {
            inicio = p;
            break;
        }
    }
    std::size_t numero = 0, linha = 0;
    std::string elemento = "text", tamanho;
    if (inicio != std::string_view::npos) {
        std::size_t questao = 0;
        // Counts question tags with the same test as QuestoesBrutas over the same text, so numero
        // - 1 is the index in quiz_.questoes. Both must keep using InicioDeQuestao, or the finding
        // would land on another question.
        for (std::size_t p = dados.find("<question"); p != std::string_view::npos && p < inicio;
             p = dados.find("<question", p + 1))
            if (InicioDeQuestao(dados, p)) {
                ++numero;
                questao = p;
            }
        // The field: the nearest start tag before the section other than <text>.
        for (std::size_t p = dados.rfind('<', inicio); p != std::string_view::npos && p > questao;
             p = dados.rfind('<', p - 1)) {
            const std::size_t nome = dados.find_first_of(" \t\r\n/>", p + 1);
            const std::string_view n = dados.substr(p + 1, nome == std::string_view::npos ? 0 : nome - p - 1);
            // Going back from the section in <questiontext><text><![CDATA[…, the first "<" is the
            // section's own and is skipped for its "!", then "text" is skipped, and "questiontext"
            // is kept. Closing tags are passed over, and the search does not go back beyond the
            // question's own tag.
            if (!n.empty() && n != "text" && n.front() != '/' && n.front() != '!') {
                elemento = std::string(n);
                break;
            }
        }
        tamanho = " tem " + Bytes(fim - inicio - 9) + " bytes e";
        linha = 1;
        // Counts lines afresh instead of calling LinhaDoOffset: QuestoesBrutas has already moved
        // the cursor forward, maybe beyond this section, and it cannot go back.
        const std::size_t ate = std::min(bytes_.size(), origem_.inicio + inicio);
        for (std::size_t i = 0; i < ate; ++i)
            if (bytes_[i] == '\n' || (bytes_[i] == '\r' && (i + 1 >= bytes_.size() || bytes_[i + 1] != '\n')))
                ++linha;
    }
    const std::string porque = "o texto de <" + elemento + ">" + tamanho +
                               " passa do que a biblioteca XML do Moodle lê de uma vez numa seção CDATA "
                               "(cerca de 10.000.000 bytes): o Moodle recusa o arquivo inteiro; divida esse "
                               "texto ou deixe a questão de fora";
    if (numero == 0 || numero > quiz_.questoes.size()) {
        Arquivo(Gravidade::Erro, linha, porque + "; nenhuma questão é importada");
        return;
    }
    DaQuestao(quiz_.questoes[numero - 1], Gravidade::Erro, linha, porque);
    // The result is not needed, since the caller returns after this in any case; the call adds the
    // finding that the whole file is refused.
    AbortaSe({numero}, "um texto longo demais para a biblioteca XML do Moodle");
}

// Form validation: the file's name, then its encoding.
bool Verificador::Recusa() {
    // An empty name skips this check. Otherwise only what follows the last "/" and then the last
    // "." is compared, in lower case: "a.b/quiz.XML" passes, while "a.xml/quiz" has no extension
    // and is refused.
    if (!opcoes_.nomeArquivo.empty()) {
        const std::string& n = opcoes_.nomeArquivo;
        const std::size_t barra = n.find_last_of('/');
        const std::string base = barra == std::string::npos ? n : n.substr(barra + 1);
        const std::size_t ponto = base.find_last_of('.');
        std::string ext = ponto == std::string::npos ? "" : base.substr(ponto + 1);
        std::transform(ext.begin(), ext.end(), ext.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (ext != "xml") {
            Arquivo(Gravidade::Erro, 0,
                    "o nome do arquivo não termina em .xml: o Moodle só aceita arquivos .xml neste formato; "
                    "renomeie-o para terminar em .xml");
            return true;
        }
    }
    // Looks at the file's own bytes, before the BOM, CR or trimming steps, so line and column
    // below are those of the file.
    const std::size_t ruim = PrimeiroByteForaDeUtf8(bytes_);
    if (ruim != std::string_view::npos) {
        std::size_t linha = 1, inicioLinha = 0;
        for (std::size_t i = 0; i < ruim; ++i)
            if (bytes_[i] == '\n' ||
                (bytes_[i] == '\r' && (i + 1 >= bytes_.size() || bytes_[i + 1] != '\n'))) {
                ++linha;
                inicioLinha = i + 1;
            }
        char byte[8];
        std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(bytes_[ruim]));
        Arquivo(Gravidade::Erro, linha,
                "o arquivo não está em UTF-8 (o byte " + std::string(byte) + " da coluna " +
                    std::to_string(ruim - inicioLinha + 1) +
                    " não é UTF-8): o Moodle recusa o arquivo inteiro; salve-o com a codificação UTF-8");
        return true;
    }
    return false;
}

// A file in UTF-8 whose XML declaration names another encoding: the parser reads its bytes in that
// encoding, and every accented letter reaches Moodle as two wrong ones ("QuestÃ£o").
void Verificador::ConferirDeclaracao(std::string_view dados) {
    if (!dados.starts_with("<?xml"))
        return;
    // Keeps the search inside the declaration, so that an "encoding" later in the questions is not
    // taken for it.
    const std::string_view declaracao = dados.substr(0, dados.find("?>"));
    const std::size_t atributo = declaracao.find("encoding");
    if (atributo == std::string_view::npos)
        return;
    const std::size_t aspa = declaracao.find_first_of("\"'", atributo);
    if (aspa == std::string_view::npos)
        return;
    // The value ends at the same kind of quote that opened it, single or double.
    const std::size_t fim = declaracao.find(declaracao[aspa], aspa + 1);
    std::string nome(declaracao.substr(aspa + 1, fim == std::string_view::npos ? 0 : fim - aspa - 1));
    std::transform(nome.begin(), nome.end(), nome.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // A file of ASCII bytes alone has no accented letter to misread, so the encoding it names
    // makes no difference here.
    const bool soAscii =
        std::all_of(dados.begin(), dados.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (nome == "utf-8" || nome == "utf8" || soAscii)
        return;
    Arquivo(Gravidade::Aviso, LinhaDoOffset(0),
            "a declaração XML diz encoding=\"" + std::string(declaracao.substr(aspa + 1, nome.size())) +
                "\", mas o arquivo está em UTF-8: o Moodle lê cada letra acentuada como duas erradas "
                "(\"QuestÃ£o\"); "
                "declare encoding=\"UTF-8\" ou tire a declaração");
}

// Adds one finding on the whole file that names the questions at fault, and tells the caller to
// stop. An empty list adds nothing and returns false, so callers can pass their list without
// testing it.
bool Verificador::AbortaSe(const std::vector<std::size_t>& culpadas, std::string_view motivo) {
    if (culpadas.empty())
        return false;
    const bool uma = culpadas.size() == 1;
    Arquivo(Gravidade::Erro, 0,
            "o Moodle recusa o arquivo inteiro por causa " +
                std::string(uma ? "da questão " : "das questões ") + ListaDeNumeros(culpadas) + " (" +
                std::string(motivo) + "): nenhuma questão é importada; corrija " +
                (uma ? "essa questão (ou deixe-a de fora)" : "essas questões (ou deixe-as de fora)") +
                " e importe de novo");
    return true;
}

// Runs the steps in Moodle's order. An early return leaves importada and aceito as they are at
// that point; only a run that reaches the end computes aceito.
Quiz Verificador::Verificar() {
    quiz_.tamanho = bytes_.size();
    // Only a warning, and the checks go on, because the limit depends on the Moodle site. A file
    // of exactly the limit passes.
    if (bytes_.size() > opcoes_.limiteEnvio)
        Arquivo(Gravidade::Aviso, 0,
                "o arquivo tem " + Tamanho(bytes_.size()) + " (" + Bytes(bytes_.size()) +
                    " bytes), mais que o limite de envio de " + Tamanho(opcoes_.limiteEnvio) +
                    ": um Moodle com esse limite recusa o envio; divida o quiz em partes menores ou peça ao "
                    "administrador do Moodle um limite maior");

    // How Moodle reads the file: a UTF-8 BOM dropped; a file with CR line ends and no LF loses its CRs;
    // the parser gets the text trimmed.
    std::string_view texto = bytes_;
    std::size_t inicio = 0;
    if (texto.starts_with("\xEF\xBB\xBF")) {
        texto.remove_prefix(3);
        inicio = 3;
    }
    origem_.original = bytes_;
    // One LF anywhere is enough to keep all the CRs; they are dropped only when CR is the sole
    // line end.
    origem_.semCr = texto.find('\n') == std::string_view::npos && texto.find('\r') != std::string_view::npos;
    std::string semCr;
    if (origem_.semCr)
        std::copy_if(texto.begin(), texto.end(), std::back_inserter(semCr), [](char c) { return c != '\r'; });
    const std::string_view lido = origem_.semCr ? std::string_view(semCr) : texto;
    const std::string_view aparado = php::Apara(lido);
    // Where the trimmed text starts in the file (CRs the file had count there too).
    for (std::size_t cortados = static_cast<std::size_t>(aparado.data() - lido.data()); cortados > 0;
         ++inicio)
        if (!(origem_.semCr && bytes_[inicio] == '\r'))
            --cortados;
    // The loop above stops right after the last trimmed blank, so CRs that follow it are passed
    // here. In "\r \r<quiz>" one blank was trimmed: the loop takes inicio to 2, and this step to
    // 3, where "<" is.
    while (origem_.semCr && inicio < bytes_.size() && bytes_[inicio] == '\r')
        ++inicio;
    origem_.inicio = inicio;
    const std::string dados(aparado);

    if (Recusa()) {
        // The questions are still listed, without a reason of their own, so the result shows what
        // the refused file holds.
        QuestoesBrutas(dados, 0, "");
        // quiz_ is a member, so a plain return would copy it; the move leaves this object spent.
        return std::move(quiz_);
    }
    const ArvoreXml arvore = LerArvore(dados, origem_);
    if (arvore.erro != 0) {
        // A section that is too long gets its own message from TextoLongoDemais. That runs after
        // QuestoesBrutas because it attaches its finding to a question already in the list.
        if (!arvore.longoDemais)
            ErroDeXml(arvore);
        QuestoesBrutas(dados, 0, "");
        if (arvore.longoDemais)
            TextoLongoDemais(dados);
        return std::move(quiz_);
    }
    // Must come before anything else that uses the line cursor, since it asks for offset 0.
    ConferirDeclaracao(dados);
    if (arvore.abertos > 0)
        Arquivo(Gravidade::Aviso, arvore.linhaParada,
                "o XML termina com " + std::to_string(arvore.abertos) +
                    (arvore.abertos == 1 ? " elemento aberto" : " elementos abertos") +
                    " (falta fechá-los, como </quiz> no fim): o Moodle lê só até aqui e ignora o resto");

    // Each <question> of <quiz>, as Moodle's import reads it.
    std::optional<std::size_t> fatal;
    // Runs parallel to the first entries of quiz_.questoes: leituras[i] belongs to questoes[i].
    // QuestoesBrutas may add questions after them that have no Leitura, so loops that need both go
    // by leituras.size().
    std::vector<Leitura> leituras;
    const Elemento* raiz = arvore.raiz.empty() ? nullptr : &arvore.raiz.front();
    // With no root, or a root that is not <quiz>, the list is empty and no question is read from
    // the tree.
    const std::vector<const Elemento*> lista =
        raiz && raiz->nome == "quiz" ? raiz->Todos("question") : std::vector<const Elemento*>{};
    for (const Elemento* el : lista) {
        Questao& q = quiz_.questoes.emplace_back();
        q.numero = quiz_.questoes.size();
        q.linha = el->linha;
        if (fatal) {
            // Listed, but Moodle never gets this far.
            Questao lida;
            // Reads into a scratch Questao so that only type and name are carried over; findings
            // made by this reading are dropped with it.
            LerQuestao(*el, lida);
            q.tipo = lida.tipo;
            q.temNome = lida.temNome;
            q.nomeEscrito = lida.nomeEscrito;
            q.nome = lida.nome;
            // An empty entry keeps the two lists in step.
            leituras.emplace_back();
            continue;
        }
        leituras.push_back(LerQuestao(*el, q));
        // A type this program does not check gets an error of its own, and the later steps skip
        // the question; the import of the others is still followed.
        if (!q.lida) {
            DaQuestao(
                q, Gravidade::Erro, q.linha,
                "questão do tipo \"" + (q.tipo.empty() ? std::string("(sem tipo)") : q.tipo) +
                    "\": o Quizarno confere só questões de múltipla escolha (multichoice); confira esta no "
                    "próprio Moodle");
            continue;
        }
        // From here on questions are only listed. The finding on the file waits until the list is
        // complete.
        if (leituras.back().fatal)
            fatal = q.numero;
    }
    // Questions in the part of the file the parser never reached.
    if (arvore.consumidos < dados.size())
        QuestoesBrutas(
            std::string_view(dados).substr(arvore.consumidos), arvore.consumidos,
            "o Moodle não chega a ler esta questão: o XML termina antes de fechar os elementos abertos "
            "(veja o aviso da linha " +
                std::to_string(arvore.linhaParada) + ")");

    if (fatal) {
        Arquivo(Gravidade::Erro, 0,
                "o Moodle para com uma página de erro ao ler a questão " + std::to_string(*fatal) +
                    " e não importa nenhuma questão; corrija o erro dela");
        return std::move(quiz_);
    }
    if (quiz_.questoes.empty()) {
        Arquivo(Gravidade::Erro, 0,
                "nenhuma questão no arquivo (nenhum <question> dentro de <quiz>): o Moodle para com a sua "
                "página de erro (um TypeError do PHP) e não importa nada; acrescente as questões");
        return std::move(quiz_);
    }

    // Moodle's import process: errors met while reading stop the whole import (stop on error).
    std::vector<std::size_t> culpadas;
    // Gathers all questions with reading errors before stopping, so that the finding names them
    // together.
    for (std::size_t i = 0; i < leituras.size(); ++i)
        if (leituras[i].erros > 0)
            culpadas.push_back(quiz_.questoes[i].numero);
    if (AbortaSe(culpadas, "erros de leitura"))
        return std::move(quiz_);

    // Every grade must be one of Moodle's.
    for (std::size_t i = 0; i < leituras.size(); ++i) {
        Questao& q = quiz_.questoes[i];
        if (!q.lida)
            continue;
        // Every bad grade gets its own finding, but the flag puts the question in culpadas once.
        // That list is empty when this loop starts, since AbortaSe would have returned otherwise.
        bool ruim = false;
        for (std::size_t k = 0; k < q.respostas.size(); ++k) {
            const Resposta& r = q.respostas[k];
            if (NotaPermitida(r.fracao))
                continue;
            ruim = true;
            DaQuestao(
                q, Gravidade::Erro, r.linha,
                "a alternativa " + Letra(k) + " tem fraction=\"" + r.fracaoEscrita.value_or("") +
                    "\", que não está na lista de notas do Moodle (100, 90, 83.33333, 80, 75, 70, 66.66667, "
                    "60, 50, 40, 33.33333, 30, 25, 20, 16.66667, 14.28571, 12.5, 11.11111, 10, 5, 0 e os "
                    "negativos): o Moodle recusa o arquivo inteiro; use " +
                    NotaMaisProxima(r.fracao) + " ou outro valor da lista");
        }
        if (ruim)
            culpadas.push_back(q.numero);
    }
    if (AbortaSe(culpadas, "notas fora da lista do Moodle"))
        return std::move(quiz_);

    // Saving, one question at a time: a question with fewer than two <answer> elements stops the import
    // there.
    std::optional<std::size_t> parada;
    for (Questao& q : quiz_.questoes) {
        if (!q.lida)
            continue;
        // Questions after the stopping one get no finding here; they simply never reach the line
        // that sets importada.
        if (parada)
            continue;
        // Counts <answer> elements, empty ones included, while salvas below counts those with
        // text. Two answers of which one is empty pass this test, get the warning, and are still
        // marked as imported.
        if (q.respostas.size() < 2) {
            DaQuestao(
                q, Gravidade::Erro, q.linha,
                std::string(q.respostas.empty() ? "nenhuma alternativa" : "só 1 alternativa") +
                    " (<answer>): o Moodle exige pelo menos 2; importa as questões anteriores e para aqui, "
                    "sem importar esta nem as seguintes; acrescente as alternativas");
            parada = q.numero;
            continue;
        }
        const auto salvas = static_cast<std::size_t>(std::count_if(
            q.respostas.begin(), q.respostas.end(), [](const Resposta& r) { return !r.EmBranco(); }));
        if (salvas < 2)
            DaQuestao(
                q, Gravidade::Aviso, q.linha,
                "só " + std::to_string(salvas) +
                    (salvas == 1 ? " alternativa não vazia" : " alternativas não vazias") +
                    ": o Moodle conta as vazias para o mínimo de 2, mas o aluno não terá o que escolher; "
                    "escreva as alternativas");
        q.importada = true;
    }
    if (parada) {
        // If the very first question stops the import there is nothing before it, and the message
        // must not promise a partial import.
        const bool nenhuma = std::none_of(quiz_.questoes.begin(), quiz_.questoes.end(),
                                          [](const Questao& q) { return q.importada; });
        Arquivo(Gravidade::Erro, 0,
                "o Moodle para na questão " + std::to_string(*parada) + " (menos de 2 alternativas): " +
                    (nenhuma ? std::string("não importa nenhuma questão")
                             : std::string("importa só as anteriores a ela")) +
                    "; corrija-a e importe de novo");
    }
    // Moodle imports a formula it cannot typeset as it is: the student sees its TeX.
    for (Questao& q : quiz_.questoes) {
        if (!q.lida)
            continue;
        // Findings use the field's own line and fall back to the question's when the field has
        // none (0).
        auto confere = [&](const Campo& c, const std::string& onde) {
            for (const ProblemaTex& p : ConferirTex(c.texto))
                DaQuestao(q, Gravidade::Aviso, c.linha ? c.linha : q.linha,
                          "a fórmula \"" + p.tex + "\" " + onde + " não será composta (" + p.motivo +
                              "): o aluno verá o TeX como está escrito; corrija a fórmula");
        };
        confere(q.enunciado, "no texto da questão");
        // The label is cut after its first space. Without a space, find gives npos, npos + 1 wraps
        // to 0, and the whole label is used.
        for (const Resposta& r : q.respostas)
            confere(r.texto, "na alternativa " + r.texto.rotulo.substr(r.texto.rotulo.find(' ') + 1));
        confere(q.feedbackGeral, "no feedback geral");
    }

    // A saved one-answer question whose best choice is under 100%, or several-answer one whose positive
    // grades do not add up to 100%: Moodle only raises a notice its import never reads, and keeps the
    // question as it is. The first kind stays an error (no student can answer it right), named once more
    // for the file so that whoever saves it is asked about it; the second is a warning.
    std::vector<std::size_t> semResposta;
    for (Questao& q : quiz_.questoes) {
        if (!q.importada)
            continue;
        const double melhor = MelhorNota(q);
        // Adds up positive grades only, so penalties on wrong choices do not lower the total: 0.5,
        // 0.5 and -0.5 give 1.
        double soma = 0;
        for (const Resposta& r : q.respostas)
            if (!r.EmBranco())
                soma += std::max(0.0, r.fracao);
        if (melhor < 0)
            continue;  // no saved choice: the two-choice rule speaks for it
        const std::size_t linha = q.respostas.empty() ? q.linha : q.respostas.front().linha;
        // Asked before the sum, and true only of one-answer questions, so a question gets at most
        // one of these two findings.
        if (SemRespostaCerta(q)) {
            semResposta.push_back(q.numero);
            DaQuestao(q, Gravidade::Erro, linha,
                      "nenhuma alternativa vale 100% (a melhor vale " + Porcento(melhor) +
                          "%): o Moodle importa a questão assim mesmo, sem resposta certa, e nenhum aluno "
                          "consegue acertá-la; marque a alternativa certa com fraction=\"100\" (ou deixe a "
                          "questão de fora)");
        } else if (!q.unica && Arredonda2(soma) != 1) {
            // Comparing with exactly 1 works because the sum is rounded first: three grades of
            // 0.3333333 add up to 0.9999999, which rounds to 1 and is accepted, while 0.5 and 0.4
            // give 0.9 and are reported as 90%.
            DaQuestao(q, Gravidade::Aviso, linha,
                      "as notas positivas somam " + Porcento(Arredonda2(soma)) +
                          "%, não 100% (questão de várias respostas): o Moodle importa a questão assim "
                          "mesmo, e " +
                          (Arredonda2(soma) < 1 ? "nenhum aluno chega à nota inteira"
                                                : "o aluno chega à nota inteira sem marcar todas as certas") +
                          "; ajuste as frações para somarem 100");
        }
    }
    if (!semResposta.empty()) {
        const bool uma = semResposta.size() == 1;
        Arquivo(
            Gravidade::Erro, 0,
            std::string(uma ? "o Moodle importa a questão " : "o Moodle importa as questões ") +
                ListaDeNumeros(semResposta) + " sem resposta certa (nenhuma alternativa vale 100%): " +
                (uma ? "nenhum aluno consegue acertá-la; corrija o gabarito dela (ou deixe-a de fora)"
                     : "nenhum aluno consegue acertá-las; corrija o gabarito delas (ou deixe-as de fora)"));
    }
    // Errors do not by themselves prevent acceptance: a question without a right answer is
    // imported, so the file can be accepted and still carry errors. ResumoDaVerificacao has a
    // separate wording for that case.
    const bool todas = std::all_of(quiz_.questoes.begin(), quiz_.questoes.end(),
                                   [](const Questao& q) { return q.importada; });
    quiz_.aceito = todas && !parada;
    return std::move(quiz_);
}

// Only 1 takes the singular, so zero reads "0 avisos".
std::string Contagem(std::size_t n, std::string_view singular, std::string_view plural) {
    return std::to_string(n) + " " + std::string(n == 1 ? singular : plural);
}

}  // namespace

// Words one of three outcomes: accepted without errors, accepted with errors, or not accepted as
// it is. A finding that is not an Erro counts as a warning.
Texto ResumoDaVerificacao(const Quiz& quiz) {
    std::size_t erros = 0, avisos = 0, importadas = 0, semResposta = 0;
    for (const Achado& a : TodosOsAchados(quiz))
        ++(a.gravidade == Gravidade::Erro ? erros : avisos);
    for (const Questao& q : quiz.questoes) {
        importadas += q.importada ? 1 : 0;
        semResposta += q.importada && SemRespostaCerta(q) ? 1 : 0;
    }
    const std::string questoes = Contagem(quiz.questoes.size(), "questão", "questões");
    if (quiz.aceito && erros == 0)
        return cp1252::DeUtf8("o Moodle importa o arquivo: " + questoes + ", " +
                              Contagem(avisos, "aviso", "avisos"));
    // One question without a right answer adds two to the error count, as it is reported both on
    // itself and on the file. With a single question in the file the "N delas" part is left out.
    if (quiz.aceito)
        return cp1252::DeUtf8(
            "o Moodle importa o arquivo: " + questoes +
            (quiz.questoes.size() == 1 ? std::string() : ", " + std::to_string(semResposta) + " delas") +
            " sem resposta certa; " + Contagem(erros, "erro", "erros") + ", " +
            Contagem(avisos, "aviso", "avisos"));
    return cp1252::DeUtf8("o Moodle não importa o arquivo como está: " + questoes + ", " +
                          (importadas == 0 ? std::string("nenhuma importada")
                                           : Contagem(importadas, "importada", "importadas")) +
                          "; " + Contagem(erros, "erro", "erros") + ", " +
                          Contagem(avisos, "aviso", "avisos"));
}

// Answers without building a Quiz, at the cost of one full parse. The subtraction holds because
// dados is a view into bytes, and it gives the parser the offset where the trimmed text starts.
bool TemTextoLongoDemais(std::string_view bytes) {
    const std::string_view dados = php::Apara(bytes);
    OrigemXml origem;
    origem.original = bytes;
    origem.inicio = static_cast<std::size_t>(dados.data() - bytes.data());
    return LerArvore(dados, origem).longoDemais;
}

// Compares the best grade with exactly 1: grades 0.9 and 0 make this true, 1 and 0 make it false.
// It is false for several-answer questions, and for those where no answer has text, whose best
// grade is -1.
bool SemRespostaCerta(const Questao& questao) {
    const double melhor = MelhorNota(questao);
    return questao.lida && questao.unica && melhor >= 0 && melhor != 1;
}

Quiz Verificar(std::string_view bytes, const OpcoesVerificacao& opcoes) {
    Quiz quiz = Verificador(bytes, opcoes).Verificar();
    // Each question's findings in file order (the checks run field by field, then rule by rule).
    for (Questao& q : quiz.questoes)
        std::stable_sort(q.achados.begin(), q.achados.end(),
                         [](const Achado& a, const Achado& b) { return a.linha < b.linha; });
    return quiz;
}

}  // namespace quizarno::quiz
