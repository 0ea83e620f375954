/*
 * Builds an HTML preview of a quiz. MontarPrevia runs Verificar once, then turns each question
 * into an HTML fragment: SecaoDaQuestao writes the frame and the findings, CorpoDaQuestao the text
 * and the alternatives, and HtmlDoCampo the HTML of a single field. The fragments are made before
 * the page, because the page's head depends on whether one of them holds TeX. Quiz text reaches
 * the page by one of two ways: field contents go through LimparHtml, while names, types, messages
 * and the title go through EscaparHtml. Findings and the summary are Windows-1252 and become UTF-8
 * only when they are written into HTML.
 */
#include "quiz/previa.h"

#include <cctype>

#include "comum/decimal.h"
#include "cp1252/conversao.h"
#include "quiz/katex.h"
#include "quiz/limpeza_html.h"
#include "quiz/referencias.h"
#include "quiz/tipo_imagem.h"

namespace quizarno::quiz {
namespace {

using comum::Achado;
using comum::Gravidade;

// The page's look: a list of questions on the left, the questions as cards, findings beside each one.
constexpr std::string_view kEstilo = R"(
*{box-sizing:border-box}
body{margin:0;font:15px/1.5 "DejaVu Sans",Arial,Helvetica,sans-serif;color:#1d2125;background:#f3f4f6}
nav{position:fixed;top:0;left:0;bottom:0;width:250px;overflow-y:auto;background:#fff;border-right:1px solid #d8dbe0;padding:12px}
nav h2{font-size:14px;margin:4px 0 8px;color:#495057}
nav ol{list-style:none;margin:0;padding:0}
nav li a{display:block;padding:4px 6px;border-radius:4px;color:#1d2125;text-decoration:none;font-size:13px;overflow:hidden;text-overflow:ellipsis;white-space:nowrap}
nav li a:hover{background:#e9ecef}
nav .marca{display:inline-block;width:1.3em;font-weight:bold}
nav .ok .marca{color:#357a32}
nav .falha .marca{color:#ca3120}
main{margin-left:250px;padding:16px 24px;max-width:1250px}
header.arquivo{background:#fff;border:1px solid #d8dbe0;border-radius:6px;padding:12px 16px;margin-bottom:16px}
header.arquivo h1{font-size:20px;margin:0 0 6px}
.resumo{font-weight:bold}
.resumo.aceito{color:#357a32}
.resumo.recusado{color:#ca3120}
section.questao{display:grid;grid-template-columns:minmax(0,2fr) minmax(220px,1fr);gap:16px;background:#fff;border:1px solid #d8dbe0;border-radius:6px;padding:14px 16px;margin-bottom:16px}
section.questao.falha{border-left:5px solid #ca3120}
section.questao.ok{border-left:5px solid #357a32}
.info h2{font-size:17px;margin:0}
.info .nome{margin:2px 0 8px;color:#495057}
.info .situacao{font-size:13px;margin:0 0 8px;color:#495057}
.qtext{background:#e7f3f5;border-radius:4px;padding:10px 12px;margin-bottom:10px;overflow-x:auto}
.qtext img,.answer img,.feedback img{max-width:100%;height:auto}
.prompt{font-size:14px;color:#495057;margin:6px 0}
.answer div.alt{display:flex;align-items:flex-start;gap:6px;padding:4px 6px;border-radius:4px}
.answer div.alt.correta{background:#dff0d8}
.answer .answernumber{font-weight:bold;min-width:1.8em}
.answer .texto{flex:1}
.answer .texto p{margin:0}
.answer .fracao{font-size:12px;color:#6a737b;white-space:nowrap}
.answer .certa{font-weight:bold;color:#357a32;white-space:nowrap}
.embaralha{font-size:13px;color:#6a737b;font-style:italic}
.correctanswer,.feedback{margin-top:10px;padding:8px 12px;border-radius:4px;background:#fcefdc}
.feedback h3{font-size:14px;margin:0 0 4px}
.sem-imagem{display:inline-block;border:1px dashed #ca3120;color:#ca3120;padding:2px 6px;font-size:13px}
aside.achados{font-size:13px;border-left:1px solid #e0e3e7;padding-left:12px}
aside.achados h3{font-size:14px;margin:0 0 6px}
aside.achados ul,header.arquivo ul{margin:0;padding-left:18px}
aside.achados li,header.arquivo li{margin-bottom:6px}
.erro .grav{color:#ca3120;font-weight:bold}
.aviso .grav{color:#a35b00;font-weight:bold}
.nenhum{color:#357a32}
table{border-collapse:collapse}
td,th{border:1px solid #c8cbd0;padding:2px 6px}
@media (max-width:900px){nav{position:static;width:auto;border-right:0}main{margin-left:0}section.questao{grid-template-columns:1fr}}
)";

// Standard Base64 with padding, used for the data: URIs of embedded pictures. The reserve is
// exact, since each started group of three bytes gives four characters: 4 bytes give (4 + 2) / 3 *
// 4 = 8.
std::string Base64(std::string_view bytes) {
    static constexpr char kAlfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string r;
    r.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts to unsigned char matter: where char is signed, a byte of 0x80 or more would be
        // sign-extended and its high bits would spoil the other bytes of the group.
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                           static_cast<unsigned char>(bytes[i + 1]) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        // Takes the 24 bits six at a time from the top: "Man" gives "TWFu".
        for (int s = 18; s >= 0; s -= 6)
            r += kAlfabeto[(v >> s) & 63];
    }
    // One or two bytes are left over. One byte gives two characters and "==" ("M" gives "TQ=="),
    // two bytes give three characters and "=". The missing low bits stay zero.
    if (i < bytes.size()) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        r += kAlfabeto[(v >> 18) & 63];
        r += kAlfabeto[(v >> 12) & 63];
        r += i + 1 < bytes.size() ? kAlfabeto[(v >> 6) & 63] : '=';
        r += '=';
    }
    return r;
}

// Lower-case Roman numeral, built greedily from the largest value down. The table has to stay in
// descending order with the subtractive pairs in it: 14 takes "x", leaves 4, and takes "iv"
// instead of four times "i". Zero gives an empty string, so callers pass a 1-based number.
std::string Romano(std::size_t n) {
    static constexpr std::pair<std::size_t, std::string_view> kValores[] = {
        {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
        {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
    std::string r;
    for (const auto& [valor, letras] : kValores)
        for (; n >= valor; n -= valor)
            r += letras;
    return r;
}

std::string Utf8(const cp1252::Texto& t) {
    return cp1252::ParaUtf8(t);
}

// Changes the first byte only. A text that starts with a multi-byte UTF-8 letter keeps it as it is
// in the default C locale, and an empty text stays empty.
std::string Maiuscula(std::string s) {
    if (!s.empty())
        s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

// A field's HTML as the page shows it: its format applied, its pictures from its own files.
std::string HtmlDoCampo(const Campo& c) {
    // Three treatments by format: "html" is taken as it is, "moodle_auto_format" keeps its markup
    // but turns line feeds into <br>, and the other formats count as plain text. Whichever
    // applies, the result still passes through LimparHtml at the end.
    std::string html;
    if (c.formato == "html" || c.formato == "moodle_auto_format") {
        html = c.texto;
        if (c.formato == "moodle_auto_format") {
            std::string comQuebras;
            for (char ch : html)
                comQuebras += ch == '\n' ? std::string("<br>") : std::string(1, ch);
            html = comQuebras;
        }
    } else {
        // Escaping comes before the breaks are put in; the other way round, the added <br> tags
        // would be escaped too and show as text.
        for (char ch : EscaparHtml(c.texto))
            html += ch == '\n' ? std::string("<br>") : std::string(1, ch);
    }
    // Decides what stands for each picture: either a source to load, or no source and a text that
    // says why. It holds the field by reference, so it must not outlive this call.
    const ResolverImagem imagem = [&c](const std::string& src) -> FonteImagem {
        std::string_view s = src;
        while (!s.empty() &&
               (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
            s.remove_prefix(1);
        // A reference to a file of the quiz is looked up only among the files of this same field,
        // by the cleaned key. A picture embedded in another field therefore counts as missing
        // here.
        if (s.starts_with(kPluginfile)) {
            const std::string chave = ChaveDeUrl(s.substr(kPluginfile.size()));
            for (const Arquivo& a : c.arquivos) {
                if (a.chave != chave)
                    continue;
                // The type comes from the bytes, not from the file's name, so a wrongly named
                // picture still gets the right MIME type. The first file with the key decides; a
                // later one with the same key is not looked at.
                const TipoImagem tipo = TipoPorConteudo(a.bytes);
                if (!NavegadorMostra(tipo))
                    return {std::nullopt,
                            "[imagem " +
                                std::string(tipo == TipoImagem::Desconhecido ? "" : NomeDoTipo(tipo)) +
                                (tipo == TipoImagem::Desconhecido ? "" : " ") +
                                "que o navegador não mostra: " + chave.substr(1) + "]"};
                return {"data:" + std::string(TipoMime(tipo)) + ";base64," + Base64(a.bytes), {}};
            }
            // The key starts with a slash, which the message leaves out: "/a.png" is shown as
            // "a.png".
            return {std::nullopt, "[imagem não embutida neste campo: " + chave.substr(1) + "]"};
        }
        // A picture already written as a data: URI is kept if it is of one of the listed raster
        // types. Only a lower-cased copy of the first 20 characters is compared, enough for the
        // longest prefix (16), and the source itself is returned with its case intact, because
        // Base64 is case-sensitive.
        std::string minusculo(s.substr(0, 20));
        for (char& ch : minusculo)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        for (std::string_view tipo : {"data:image/png;", "data:image/jpeg;", "data:image/gif;",
                                      "data:image/webp;", "data:image/bmp;"})
            if (minusculo.starts_with(tipo))
                return {std::string(s), {}};
        // Anything else, such as a web address or a data: type not listed above, becomes a text,
        // in keeping with a page that loads nothing from outside.
        return {std::nullopt,
                "[imagem de fora do quiz, não carregada na prévia: " + std::string(s.substr(0, 80)) + "]"};
    };
    return LimparHtml(html, imagem);
}

// An answer's HTML inside a sentence, as Moodle writes "A resposta correta é: …": paragraphs become
// line breaks, trailing breaks dropped.
std::string EmLinha(std::string html) {
    // Only a bare "<p>" and "</p>" are recognised; other tags, including a <p> with attributes,
    // are copied byte by byte. "<p>A</p><p>B</p>" first becomes "A<br>B<br>" and ends as "A<br>B".
    std::string r;
    for (std::size_t i = 0; i < html.size();) {
        if (html.compare(i, 3, "<p>") == 0) {
            i += 3;
        } else if (html.compare(i, 4, "</p>") == 0) {
            r += "<br>";
            i += 4;
        } else {
            r += html[i++];
        }
    }
    // Also drops breaks the answer itself ended with, so that the comma before the next correct
    // answer stays on the same line.
    while (r.ends_with("<br>"))
        r.resize(r.size() - 4);
    return r;
}

std::string ListaDeAchados(const comum::Achados& achados) {
    std::string r = "<ul>";
    for (const Achado& a : achados) {
        const bool erro = a.gravidade == Gravidade::Erro;
        r += "<li class=\"" + std::string(erro ? "erro" : "aviso") + "\"><span class=\"grav\">" +
             (erro ? "Erro" : "Aviso") + "</span>" +
             (a.linha ? " (linha " + std::to_string(a.linha) + ")" : "") + ": " +
             EscaparHtml(Utf8(a.mensagem)) + "</li>";
    }
    return r + "</ul>";
}

// Fractions are stored with 1 as the full mark, so 0.5 is written as 50; a penalty keeps its minus
// sign.
std::string Porcento(double fracao) {
    return comum::EscreverDecimal(fracao * 100, 'g', 7);
}

std::string CorpoDaQuestao(const Questao& q) {
    // A question that was not read has no alternatives to show. If its type is known and is not
    // multiple choice, that is the reason given; otherwise the reader is sent to the findings
    // beside it.
    if (!q.lida) {
        if (!q.tipo.empty() && q.tipo != "multichoice")
            return "<p>Questão do tipo \"" + EscaparHtml(q.tipo) +
                   "\": a prévia mostra só questões de múltipla escolha.</p>";
        return "<p>O Moodle não lê esta questão (veja os problemas ao lado).</p>";
    }
    std::string r = "<div class=\"qtext\">" + HtmlDoCampo(q.enunciado) + "</div>";
    r += "<div class=\"ablock\"><div class=\"prompt\">" +
         std::string(q.unica ? "Escolha uma opção:" : "Escolha uma ou mais opções:") +
         "</div><div class=\"answer\">";
    // Counts only the alternatives shown. With the second of three answers blank, the third gets
    // the letter "b", not "c".
    std::size_t posicao = 0;
    std::string corretas;
    for (const Resposta& resp : q.respostas) {
        if (resp.EmBranco())
            continue;  // Moodle does not save it
        // With a single choice only the full mark counts as correct, and the threshold just under
        // 1 allows for rounding. With several choices a positive fraction is enough: 0.5 is
        // correct there but not in a single-choice question.
        const bool certa = q.unica ? resp.fracao > 0.9999999 : resp.fracao > 0;
        const std::string numero = NumeroDaAlternativa(posicao++, q.numeracao);
        // Rendered once and used twice: in the alternative, and, made inline by EmLinha, in the
        // sentence that names the correct answers.
        const std::string texto = HtmlDoCampo(resp.texto);
        r += "<div class=\"alt" + std::string(certa ? " correta" : "") + "\"><input type=\"" +
             (q.unica ? "radio" : "checkbox") + "\" disabled" + (certa ? " checked" : "") +
             "><span class=\"answernumber\">" + EscaparHtml(numero) + "</span><div class=\"texto\">" + texto +
             "</div><span class=\"fracao\">(" + Porcento(resp.fracao) + "%)</span>" +
             (certa ? "<span class=\"certa\">✔ Correta</span>" : "") + "</div>\n";
        if (certa)
            corretas += (corretas.empty() ? "" : ", ") + EmLinha(texto);
    }
    r += "</div>";
    if (q.embaralhar)
        r += "<p class=\"embaralha\">O Moodle embaralha as alternativas para cada aluno; aqui estão na ordem "
             "do arquivo.</p>";
    r += "</div>";
    if (!corretas.empty())
        r += "<div class=\"correctanswer\">A resposta correta é: " + corretas + "</div>";
    else
        r += "<div class=\"correctanswer\">Nenhuma alternativa está marcada como correta.</div>";
    if (!q.feedbackGeral.texto.empty())
        r += "<div class=\"feedback\"><h3>Feedback geral</h3>" + HtmlDoCampo(q.feedbackGeral) + "</div>";
    return r;
}

// The id "q" plus the number is the target of the links in the page's side list, so both places
// must build it in the same way.
std::string SecaoDaQuestao(const Questao& q) {
    std::string r = "<section class=\"questao " + std::string(q.importada ? "ok" : "falha") + "\" id=\"q" +
                    std::to_string(q.numero) + "\"><div class=\"conteudo\"><div class=\"info\"><h2>Questão " +
                    std::to_string(q.numero) + "</h2><p class=\"nome\">" +
                    (q.nome.empty() ? std::string("(sem nome)") : EscaparHtml(q.nome)) +
                    "</p><p class=\"situacao\">Linha " + std::to_string(q.linha) + " do XML · " +
                    (q.importada ? "o Moodle importa esta questão" : "o Moodle não importa esta questão") +
                    "</p></div>";
    r += CorpoDaQuestao(q) + "</div><aside class=\"achados\"><h3>Problemas</h3>";
    // Having no findings does not mean the question is imported: a problem elsewhere in the file
    // can stop it. The two cases get different texts, so that a question marked as failed never
    // claims to have no problem without saying why.
    if (q.achados.empty() && q.importada)
        r += "<p class=\"nenhum\">Nenhum problema encontrado.</p>";
    else if (q.achados.empty())
        r += "<p>Nenhum problema nesta questão, mas o Moodle não a importa por causa do resto do arquivo "
             "(veja o "
             "alto da página).</p>";
    else
        r += ListaDeAchados(q.achados);
    return r + "</aside></section>\n";
}

}  // namespace

// The position counts from 0, so the numeric and Roman styles add 1: position 3 gives "d. ", "4. "
// or "iv. ". The styles "none" and unknown return early because they take no ". " after them.
std::string NumeroDaAlternativa(std::size_t k, std::string_view estilo) {
    std::string numero;
    if (estilo == "abc")
        numero = std::string(1, static_cast<char>('a' + k));
    else if (estilo == "ABCD")
        numero = std::string(1, static_cast<char>('A' + k));
    else if (estilo == "123")
        numero = std::to_string(k + 1);
    else if (estilo == "iii")
        numero = Romano(k + 1);
    else if (estilo == "IIII") {
        // Romano writes lower case only, in plain ASCII letters, so each byte can be raised on its
        // own.
        numero = Romano(k + 1);
        for (char& c : numero)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    } else if (estilo == "none")
        return "";
    else
        return "ERR";
    return numero + ". ";
}

Previa MontarPrevia(std::string_view bytes, std::string_view titulo, const OpcoesVerificacao& opcoes) {
    const Quiz quiz = Verificar(bytes, opcoes);
    Previa p;
    p.resumo = ResumoDaVerificacao(quiz);
    p.achadosDoArquivo = quiz.achados;
    // Filled by position: the values must follow the order of the fields in QuestaoPrevia. The
    // order of the questions is kept, and both the side list and the body of the page use it.
    for (const Questao& q : quiz.questoes)
        p.questoes.push_back({q.numero, q.linha, q.nome, q.importada, SecaoDaQuestao(q), q.achados});

    // Works directly on the result's page, which saves copying a text that may carry many embedded
    // pictures.
    std::string& pg = p.pagina;
    const std::string t = EscaparHtml(titulo);
    // KaTeX goes into the page only when some question holds TeX (it is some hundreds of kilobytes).
    bool tex = false;
    // Looks at the finished fragments, so TeX in an alternative or in the feedback counts as much
    // as TeX in the question's text.
    for (const QuestaoPrevia& q : p.questoes)
        tex = tex || TemTex(q.html);
    // The content policy forbids everything by default, then allows data: pictures and inline
    // styles. Inline scripts and data: fonts are allowed only when KaTeX goes into the page; a
    // change to what the page embeds needs the matching change here.
    pg = "<!DOCTYPE html>\n<html lang=\"pt-BR\"><head><meta charset=\"utf-8\">"
         "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; img-src data:; "
         "style-src 'unsafe-inline'; " +
         std::string(tex ? "script-src 'unsafe-inline'; font-src data:; " : "") +
         "base-uri 'none'; form-action 'none'\">"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
         "<title>Prévia: " +
         t + "</title><style>" + std::string(kEstilo) + "</style>" +
         (tex ? KatexParaPagina() : std::string()) + "</head><body>\n";
    // The side list uses the same number and import state as the sections, so its mark and the
    // coloured border of the section agree.
    pg += "<nav><h2>Questões</h2><ol>";
    for (const QuestaoPrevia& q : p.questoes)
        pg += "<li class=\"" + std::string(q.importada ? "ok" : "falha") + "\"><a href=\"#q" +
              std::to_string(q.numero) + "\"><span class=\"marca\">" + (q.importada ? "✔" : "✖") + "</span>" +
              std::to_string(q.numero) + ". " + EscaparHtml(q.nome.empty() ? "(sem nome)" : q.nome) +
              "</a></li>";
    pg += "</ol></nav>\n<main><header class=\"arquivo\"><h1>Prévia: " + t + "</h1><p class=\"resumo " +
          (quiz.aceito ? "aceito" : "recusado") + "\">" + EscaparHtml(Maiuscula(Utf8(p.resumo))) +
          ".</p><p>As questões aparecem como o Moodle as mostra ao aluno, com a alternativa correta "
          "marcada.</p>";
    // Findings about the whole file go to the top, where SecaoDaQuestao sends the reader of a
    // question that has none of its own but was not imported.
    if (!quiz.achados.empty())
        pg += ListaDeAchados(quiz.achados);
    pg += "</header>\n";
    for (const QuestaoPrevia& q : p.questoes)
        pg += q.html;
    pg += "</main></body></html>\n";
    return p;
}

}  // namespace quizarno::quiz
