/*
 * Turns one parsed question element into a question record plus its findings, following what
 * Moodle's import would accept, change or reject. A question of type multichoice is read field by
 * field and then checked for what a student would see; any other type gives only its name. Errors
 * are counted and reading goes on, while a fatal one throws, ends the reading of that question and
 * is handed back in the result. The closing checks rely on a list of pointers to the fields
 * already read, so they run last and those fields must not move in memory.
 */
#include "quiz/leitura.h"

#include <algorithm>
#include <cctype>

#include "cp1252/conversao.h"
#include "quiz/nomes_moodle.h"
#include "quiz/php.h"
#include "quiz/referencias.h"
#include "quiz/tipo_imagem.h"

namespace quizarno::quiz {

using comum::Achado;
using comum::Gravidade;
using cp1252::Texto;

// Index 0 gives "A" and 25 gives "Z"; past the alphabet the 1-based number is used, so 26 gives
// "27".
std::string Letra(std::size_t k) {
    return k < 26 ? std::string(1, static_cast<char>('A' + k)) : std::to_string(k + 1);
}

// Maps a field label to its Portuguese description, article included; No() depends on that article
// to build "no" or "na". The labels are the ones LerRespostas and Ler pass to LerCampo, so a new
// label needs an entry here too.
Texto DescreverCampo(std::string_view rotulo) {
    struct Nome {
        std::string_view rotulo, descricao;
    };
    static constexpr Nome kNomes[] = {
        {"questiontext", "o enunciado (questiontext)"},
        {"generalfeedback", "o feedback geral (generalfeedback)"},
        {"correctfeedback", "o feedback de resposta correta (correctfeedback)"},
        {"partiallycorrectfeedback",
         "o feedback de resposta parcialmente correta (partiallycorrectfeedback)"},
        {"incorrectfeedback", "o feedback de resposta incorreta (incorrectfeedback)"},
    };
    for (const Nome& n : kNomes)
        if (n.rotulo == rotulo)
            return cp1252::DeUtf8(n.descricao);
    // For "choice B feedback" the rest is "B feedback": the space at 1 ends the letter and marks
    // the feedback. For "choice B" no space is found, the whole rest is the letter and the
    // alternative itself is described.
    if (rotulo.starts_with("choice ")) {
        std::string_view resto = rotulo.substr(7);
        const std::size_t espaco = resto.find(' ');
        const std::string letra(resto.substr(0, espaco));
        return cp1252::DeUtf8(espaco == std::string_view::npos ? "a alternativa " + letra
                                                               : "o feedback da alternativa " + letra);
    }
    // An unknown label is returned as it came, without an article.
    return cp1252::DeUtf8(rotulo);
}

namespace {

// Moodle's text formats, by the name the file gives; any other name is read as html.
constexpr std::string_view kFormatos[] = {"moodle_auto_format", "html", "plain_text", "wiki_like",
                                          "markdown"};

// The name is trimmed, then compared exactly, case included: " markdown " is kept as "markdown",
// while "Markdown" falls through to "html".
std::string Formato(std::string_view nome) {
    nome = php::Apara(nome);
    for (std::string_view f : kFormatos)
        if (f == nome)
            return std::string(f);
    return "html";
}

// A piece of the file quoted in a message: at most 60 characters, control characters as spaces.
std::string Citar(std::string_view s) {
    std::string r;
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. The cut
        // therefore falls on the first byte of the 61st character and never splits one; a text of
        // exactly 60 gets no ellipsis.
        if ((c & 0xC0) != 0x80 && ++caracteres > 60) {
            r += "…";
            break;
        }
        r += c < 0x20 ? ' ' : static_cast<char>(c);
    }
    return r;
}

// Raised inside the reading for an error that ends Moodle's whole import; caught in LerQuestao.
struct Interrompe {
    // The same text Fatal has already recorded as a finding; Ler copies it into the result.
    Texto mensagem;
};

// Reads a single question and is then thrown away. It must not be copied or moved while in use,
// because campos_ points into its own feedbacks_ as well as into the question being filled.
class Leitor {
  public:
    Leitor(const Elemento& el, QuestaoLida& q) : el_(el), q_(q) {}

    Leitura Ler();

  private:
    // A field read, with the <file> element behind each stored file (for the checks made at the end).
    struct CampoLido {
        const Campo* campo;
        // Parallel to campo->arquivos: entry i is the element that file i was read from.
        std::vector<const Elemento*> elementos;
    };

    // Every finding passes through here, tagged with the question's number; messages are built in
    // UTF-8 and converted at this point only.
    void Achar(Gravidade g, std::size_t linha, const std::string& utf8) {
        q_.achados.push_back(Achado{linha, std::to_string(q_.numero), g, cp1252::DeUtf8(utf8)});
    }
    // Counts the error and returns, so the caller goes on and later problems of the same question
    // are reported as well.
    void Erro(std::size_t linha, const std::string& utf8) {
        ++leitura_.erros;
        Achar(Gravidade::Erro, linha, utf8);
    }
    void Aviso(std::size_t linha, const std::string& utf8) { Achar(Gravidade::Aviso, linha, utf8); }
    // Never returns, and callers lean on that by having no return after it. It leaves the error
    // count alone, since the result carries the message itself, and it must be called within the
    // try of Ler, the only place that catches the exception.
    [[noreturn]] void Fatal(std::size_t linha, const std::string& utf8) {
        const std::string completa =
            utf8 + "; o Moodle para com uma página de erro e não importa nenhuma questão do arquivo";
        Achar(Gravidade::Erro, linha, completa);
        throw Interrompe{cp1252::DeUtf8(completa)};
    }
    std::string Descricao(std::string_view rotulo) const { return cp1252::ParaUtf8(DescreverCampo(rotulo)); }
    // "no enunciado", "na alternativa B": "em" joined to the article.
    std::string No(std::string_view rotulo) const {
        // Drops the one-letter article and its space, then joins the preposition: "a alternativa
        // B" becomes "na alternativa B" and "o enunciado" becomes "no enunciado".
        const std::string d = Descricao(rotulo);
        return (d.starts_with("a ") ? "na " : "no ") + d.substr(2);
    }

    void LerNome(bool contaErros);
    void LerCampo(Campo& c, const Elemento* el, std::string rotulo, std::string_view formatoPadrao);
    void LerArquivos(const Elemento& el, Campo& c, CampoLido& lido);
    bool LerSimNao(std::string_view elemento, std::string_view padrao);
    void LerPenalidade();
    void LerRespostas(std::string_view formato);
    void ConferirArquivos();
    void ConferirArquivo(const Arquivo& a, const Elemento& el, const Campo& c, bool usado);
    void ConferirArquivosIgnorados(const Elemento& conteudo, const std::string& onde);
    void ConferirAlternativas();

    const Elemento& el_;
    QuestaoLida& q_;
    Leitura leitura_;
    // In reading order, absent fields included. The pointers inside stay valid because the
    // answers' vector is reserved before it is filled.
    std::vector<CampoLido> campos_;
    // The three combined feedbacks are read for their errors and files only; they live here and
    // are not passed on with the question.
    Campo feedbacks_[3];
};

// With contaErros false a missing or malformed name is passed over in silence, which suits a
// question whose type is not read any further. In both failing cases temNome is left unset.
void Leitor::LerNome(bool contaErros) {
    const Elemento* nome = el_.Primeiro("name");
    const Elemento* texto = nome ? nome->Primeiro("text") : nullptr;
    if (texto == nullptr) {
        if (contaErros)
            Erro(q_.linha,
                 "questão sem nome (falta <name><text>…</text></name>): o Moodle recusa o arquivo inteiro; "
                 "dê um nome à questão");
        return;
    }
    if (texto->conteudo == Elemento::Conteudo::Filhos) {
        if (contaErros)
            Erro(
                texto->linha,
                "o nome da questão contém marcas XML fora de CDATA: o Moodle espera texto simples e recusa o "
                "arquivo inteiro; escreva o nome sem marcas ou dentro de <![CDATA[ … ]]>");
        return;
    }
    q_.temNome = true;
    q_.nomeEscrito = std::string(php::Apara(texto->texto));
    // Both forms are kept, as written and as Moodle stores it, so that Ler can warn when they
    // differ.
    q_.nome = NomeArmazenado(q_.nomeEscrito);
}

// Fills c from el, which may be null for an absent field; the field then gets just its label and
// default format. c is remembered by address in campos_, so it has to stay in place until Ler
// ends.
void Leitor::LerCampo(Campo& c, const Elemento* el, std::string rotulo, std::string_view formatoPadrao) {
    c.rotulo = std::move(rotulo);
    c.formato = Formato(formatoPadrao);
    CampoLido lido{&c, {}};
    if (el != nullptr) {
        c.presente = true;
        c.linha = el->linha;
        if (const Elemento* texto = el->Primeiro("text")) {
            if (texto->conteudo == Elemento::Conteudo::Filhos) {
                c.ehTexto = false;
                Erro(texto->linha,
                     Descricao(c.rotulo) +
                         " contém marcas XML fora de CDATA: o Moodle espera texto simples e recusa "
                         "o arquivo inteiro; ponha o HTML dentro de <![CDATA[ … ]]>");
            } else {
                c.texto = std::string(php::Apara(texto->texto));
            }
        }
        // The element's own format attribute wins over the default given by the caller.
        if (const std::string* f = el->Atributo("format"))
            c.formato = Formato(*f);
        // Files are read even when the text was rejected, so their own errors show up in the same
        // pass.
        LerArquivos(*el, c, lido);
    }
    // Absent fields are added too; they have neither text nor files, so the later checks find
    // nothing in them.
    campos_.push_back(std::move(lido));
}

// Stores the files of one field. A repeat of the same written path and name is skipped with a
// warning, but two different names that become equal once cleaned are fatal, so the keys within a
// field are unique.
void Leitor::LerArquivos(const Elemento& el, Campo& c, CampoLido& lido) {
    std::vector<std::string> vistos;
    for (const Elemento* f : el.Todos("file")) {
        const std::string* nomeAttr = f->Atributo("name");
        const std::string* caminhoAttr = f->Atributo("path");
        const std::string nome(nomeAttr ? php::Apara(*nomeAttr) : "");
        const std::string caminho(caminhoAttr ? php::Apara(*caminhoAttr) : "/");
        const std::string completo = caminho + nome;
        const auto repetido = [&](const std::string& v) { return php::IguaisSemTipo(completo, v); };
        // Comes before the other checks, so a repeated file is only warned about, even when its
        // content is malformed.
        if (std::any_of(vistos.begin(), vistos.end(), repetido)) {
            Aviso(f->linha, "o arquivo embutido \"" + Citar(nome) + "\" aparece de novo " + No(c.rotulo) +
                                ": o Moodle guarda o primeiro e ignora este; retire a repetição");
            continue;
        }
        if (f->conteudo == Elemento::Conteudo::Filhos)
            Fatal(f->linha, "o arquivo embutido \"" + Citar(nome) + "\" " + No(c.rotulo) +
                                " contém elementos XML em vez de dados base64");
        Arquivo a;
        a.nome = nome;
        a.caminho = caminho;
        a.linha = f->linha;
        // The lenient decoding keeps whatever bytes it can get; ConferirArquivo later runs the
        // strict one to tell whether the data was well formed.
        a.bytes = php::Base64Decodifica(f->texto);
        const std::string pasta = LimparCaminho(caminho);
        // The emptiness test must come first, since front() and back() are undefined on an empty
        // string.
        if (pasta.empty() || pasta.front() != '/' || pasta.back() != '/')
            Fatal(f->linha, "o arquivo embutido \"" + Citar(nome) + "\" " + No(c.rotulo) + " tem path=\"" +
                                Citar(caminho) + "\", que não começa e termina com \"/\" (use path=\"/\")");
        const std::string limpo = LimparNomeDeArquivo(nome);
        if (limpo.empty())
            Fatal(f->linha, "um arquivo embutido " + No(c.rotulo) + " não tem nome válido (name=\"" +
                                Citar(nome) + "\"); dê-lhe um nome como imagem1.png");
        // The folder begins and ends with "/", so the key is like "/imagem1.png". Its first
        // character is always the slash, which is why messages can drop it with substr(1).
        a.chave = pasta + limpo;
        const auto mesmaChave = [&](const Arquivo& outro) { return outro.chave == a.chave; };
        if (std::any_of(c.arquivos.begin(), c.arquivos.end(), mesmaChave))
            Fatal(f->linha, "dois arquivos embutidos " + No(c.rotulo) + " ficam com o mesmo nome \"" +
                                Citar(a.chave.substr(1)) +
                                "\" depois que o Moodle limpa os nomes; dê-lhes nomes diferentes");
        // The file and its element are added together, which keeps the two lists in step for
        // ConferirArquivos.
        c.arquivos.push_back(std::move(a));
        lido.elementos.push_back(f);
        vistos.push_back(completo);
    }
}

// The default applies only when the element is missing. An element that is present but empty
// counts as false, even where the default is "true".
bool Leitor::LerSimNao(std::string_view elemento, std::string_view padrao) {
    const Elemento* el = el_.Primeiro(elemento);
    std::string valor(padrao);
    if (el != nullptr) {
        if (el->conteudo == Elemento::Conteudo::Filhos)
            Fatal(el->linha, "<" + std::string(elemento) + "> contém elementos XML em vez de true ou false");
        valor = el->texto;
    }
    const std::string_view v = php::Apara(valor);
    // Only "false", "0" and an empty text mean no, with case respected: "False" or "no" is read as
    // yes.
    return !(v == "false" || v.empty() || v == "0");
}

// Only validates: the value is not stored, and a missing <penalty> is accepted.
void Leitor::LerPenalidade() {
    const Elemento* el = el_.Primeiro("penalty");
    if (el == nullptr)
        return;
    if (el->conteudo == Elemento::Conteudo::Filhos)
        Fatal(el->linha, "<penalty> contém elementos XML em vez de um número (use 0.3333333)");
    if (php::LerNumero(el->texto).forma == php::Numero::Forma::NaoNumerico)
        Fatal(el->linha, "<penalty> vale \"" + Citar(el->texto) + "\", que não é um número (use 0.3333333)");
}

void Leitor::LerRespostas(std::string_view formato) {
    if (el_.conteudo != Elemento::Conteudo::Filhos)
        Fatal(q_.linha, "<question> não contém elementos (nem nome, nem enunciado, nem alternativas)");
    const std::vector<const Elemento*> respostas = el_.Todos("answer");
    // The fields read are kept by address until the end of the question: no reallocation.
    q_.respostas.reserve(respostas.size());
    std::size_t k = 0;
    for (const Elemento* a : respostas) {
        Resposta& r = q_.respostas.emplace_back();
        r.linha = a->linha;
        const std::string letra = Letra(k++);
        // The alternative's text sits directly in <answer>, so the answer element is itself the
        // field; its feedback is a child element with its own <text> and files.
        LerCampo(r.texto, a, "choice " + letra, formato);
        LerCampo(r.feedback, a->Primeiro("feedback"), "choice " + letra + " feedback", formato);
        if (const std::string* f = a->Atributo("fraction")) {
            r.fracaoEscrita = *f;
            const php::Numero n = php::LerNumero(*f);
            if (n.forma == php::Numero::Forma::NaoNumerico)
                Fatal(a->linha, "a alternativa " + letra + " tem fraction=\"" + Citar(*f) +
                                    "\", que não é um número (use 100 na certa e 0 nas outras)");
            // Percent to fraction: fraction="50" gives 0.5.
            r.fracao = n.valor / 100;
        }
    }
}

// What Moodle does not check but a student sees: each @@PLUGINFILE@@ reference must find its file in the
// same field, each file should be referenced, and be a picture a browser shows.
void Leitor::ConferirArquivos() {
    // Needs every field to have been read, because a reference without its file is also looked for
    // in the other fields to tell where the file is.
    for (const CampoLido& lido : campos_) {
        const Campo& c = *lido.campo;
        // Keys of the references met so far, found or not.
        std::vector<std::string> usados;
        const auto usado = [&](const std::string& chave) {
            return std::find(usados.begin(), usados.end(), chave) != usados.end();
        };
        if (c.ehTexto) {
            for (const Referencia& ref : ReferenciasPluginfile(c.texto)) {
                const auto temChave = [&](const Arquivo& a) { return a.chave == ref.chave; };
                if (usado(ref.chave) || std::any_of(c.arquivos.begin(), c.arquivos.end(), temChave)) {
                    if (!usado(ref.chave))
                        usados.push_back(ref.chave);
                    continue;
                }
                // A missing key is noted as well, so an image used twice in the text is reported
                // once. It cannot make a file look used, as no file of this field has that key.
                usados.push_back(ref.chave);
                std::string outros;
                for (const CampoLido& outro : campos_)
                    if (outro.campo != &c &&
                        std::any_of(outro.campo->arquivos.begin(), outro.campo->arquivos.end(), temChave))
                        outros += (outros.empty() ? "" : ", ") + No(outro.campo->rotulo);
                Aviso(c.linha, "a imagem \"" + Citar(ref.escrita) + "\" " + No(c.rotulo) +
                                   " não tem <file name=\"" + Citar(ref.chave.substr(1)) +
                                   "\"> nesse mesmo campo: o aluno verá uma imagem quebrada" +
                                   (outros.empty() ? ""
                                                   : " (o arquivo está " + outros +
                                                         ", mas cada campo só vê os próprios arquivos)") +
                                   "; embuta o arquivo no campo que o usa");
            }
        }
        // Index i pairs the stored file with its source element.
        for (std::size_t i = 0; i < c.arquivos.size(); ++i)
            ConferirArquivo(c.arquivos[i], *lido.elementos[i], c, usado(c.arquivos[i].chave));
    }
    // Walks the whole question from the root, because a misplaced file belongs to no field and is
    // not in campos_.
    ConferirArquivosIgnorados(el_, "question");
}

void Leitor::ConferirArquivo(const Arquivo& a, const Elemento& el, const Campo& c, bool usado) {
    const std::string guardado = a.chave.substr(1);
    const std::string onde = "\"" + Citar(guardado) + "\" " + No(c.rotulo);
    if (!usado)
        Aviso(
            a.linha,
            "o arquivo embutido " + onde +
                " não é usado pelo texto: o Moodle o guarda, mas nenhum aluno o vê; retire-o ou mostre-o com "
                "<img src=\"@@PLUGINFILE@@/" +
                Citar(guardado) + "\">");
    // Compares with the path and name as written, so a change that cleaning made to either one is
    // reported.
    if ("/" + guardado != a.caminho + a.nome)
        Aviso(a.linha,
              "o arquivo \"" + Citar(a.nome) + "\" " + No(c.rotulo) + " é guardado como \"" +
                  Citar(guardado) +
                  "\" (o Moodle tira dos nomes os caracteres de controle e & < > \" ` | ' : \\ /); use só "
                  "letras, algarismos, ponto, hífen e sublinhado");
    if (const std::string* cod = el.Atributo("encoding")) {
        std::string minusculas(php::Apara(*cod));
        // The cast to unsigned char matters: std::tolower is undefined for the negative values a
        // plain char may hold.
        std::transform(minusculas.begin(), minusculas.end(), minusculas.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        if (minusculas != "base64")
            Aviso(a.linha, "o arquivo " + onde + " diz encoding=\"" + Citar(*cod) +
                               "\": o Moodle ignora isso e lê os dados como base64; use encoding=\"base64\"");
    }
    if (!php::Base64DecodificaEstrito(el.texto))
        Aviso(a.linha, "os dados do arquivo " + onde +
                           " não são base64 válido: o Moodle aproveita o que consegue (" +
                           std::to_string(a.bytes.size()) +
                           " bytes) e a imagem pode sair estragada; embuta-o de novo");
    if (a.bytes.empty()) {
        Aviso(a.linha, "o arquivo " + onde + " está vazio (0 bytes): embuta o arquivo de novo");
        // With no bytes there is no content to tell a type from.
        return;
    }
    const TipoImagem tipo = TipoPorConteudo(a.bytes);
    if (tipo == TipoImagem::Desconhecido)
        Aviso(a.linha, "o arquivo " + onde +
                           " não é uma imagem PNG, JPEG, GIF, SVG, WebP ou BMP: o navegador do aluno pode "
                           "não mostrá-lo");
    else if (!NavegadorMostra(tipo))
        Aviso(a.linha, "o arquivo " + onde + " é uma imagem " + std::string(NomeDoTipo(tipo)) +
                           ", que os navegadores não mostram: converta-a para PNG ou JPEG");
}

// A <file> anywhere but where Moodle reads files is never stored.
void Leitor::ConferirArquivosIgnorados(const Elemento& conteudo, const std::string& onde) {
    static constexpr std::string_view kLidos[] = {
        "question/questiontext", "question/generalfeedback", "question/correctfeedback",
        "question/partiallycorrectfeedback", "question/incorrectfeedback"};
    if (conteudo.conteudo != Elemento::Conteudo::Filhos)
        return;
    // Number of siblings seen so far under each name. The views point into the element tree, which
    // outlives the loop.
    std::vector<std::pair<std::string_view, std::size_t>> contagem;
    for (const Elemento& f : conteudo.filhos) {
        auto it =
            std::find_if(contagem.begin(), contagem.end(), [&](const auto& p) { return p.first == f.nome; });
        if (it == contagem.end())
            it = contagem.insert(contagem.end(), {f.nome, 0});
        const std::size_t i = it->second++;
        if (f.nome != "file") {
            // From the second sibling of a name on, the path carries its position: the first
            // answer is "question/answer" and the next "question/answer[2]".
            ConferirArquivosIgnorados(f,
                                      onde + "/" + f.nome + (i > 0 ? "[" + std::to_string(i + 1) + "]" : ""));
            continue;
        }
        // The match is exact, so a second <questiontext>, whose path ends in "[2]", is not on the
        // list and its files are reported: LerCampo gets only the first one.
        bool lido = std::find(std::begin(kLidos), std::end(kLidos), onde) != std::end(kLidos);
        // question/answer, question/answer[N], question/answer[N]/feedback, question/hint, question/hint[N]
        for (std::string_view base :
             {std::string_view("question/answer"), std::string_view("question/hint")}) {
            if (!std::string_view(onde).starts_with(base))
                continue;
            std::string_view resto = std::string_view(onde).substr(base.size());
            if (resto.starts_with("[")) {
                const std::size_t fim = resto.find(']');
                // Skips this base unless the brackets hold at least one digit and nothing else.
                if (fim == std::string_view::npos || fim == 1 ||
                    !std::all_of(resto.begin() + 1, resto.begin() + static_cast<long>(fim),
                                 [](char ch) { return ch >= '0' && ch <= '9'; }))
                    continue;
                // "[2]/feedback" becomes "/feedback", so numbered and unnumbered answers meet the
                // same test below.
                resto.remove_prefix(fim + 1);
            }
            // Requiring an empty rest keeps out longer names that merely start alike, such as
            // "question/answernumbering". Files in a <hint> are accepted here, but no field is
            // read for it, so they get none of the checks of ConferirArquivo.
            if (resto.empty() || (base == "question/answer" && resto == "/feedback"))
                lido = true;
        }
        if (lido)
            continue;
        const std::string* nome = f.Atributo("name");
        Aviso(
            f.linha,
            "o arquivo \"" + Citar(nome ? *nome : "") + "\" em <" +
                (onde == "question" ? onde : onde.substr(std::string_view("question/").size())) +
                "> é ignorado: o Moodle só lê arquivos ao lado do <text> do enunciado, do feedback geral, "
                "de cada alternativa, do feedback dela e dos três feedbacks combinados; mova-o para o campo "
                "cujo texto o usa");
    }
}

// What a student sees of each alternative (Moodle's import keeps these silently).
void Leitor::ConferirAlternativas() {
    std::size_t k = 0;
    for (const Elemento* a : el_.Todos("answer")) {
        // Advances for every answer, skipped ones included, so the letters agree with those
        // LerRespostas used.
        const std::string letra = Letra(k++);
        const Elemento* t = a->Primeiro("text");
        if (t && t->conteudo == Elemento::Conteudo::Filhos)
            continue;  // an error of its own
        const std::string texto(t ? php::Apara(t->texto) : "");
        if (texto.empty()) {
            Aviso(a->linha,
                  "a alternativa " + letra +
                      " está vazia: o Moodle a descarta e as seguintes mudam de letra; escreva o texto dela "
                      "ou retire-a");
            continue;
        }
        // Tags go before entities are decoded; the other way round, an escaped "&lt;b&gt;" would
        // turn into a tag and vanish although the student sees it.
        const std::string visivel = DecodificarEntidades(SemTags(texto));
        bool soBrancos = true;
        for (std::size_t i = 0; i < visivel.size() && soBrancos; ++i) {
            const char c = visivel[i];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f')
                continue;
            if (visivel.compare(i, 2, "\xC2\xA0") == 0) {
                // A no-break space takes two bytes in UTF-8; this skips the second and the loop's
                // own step the first.
                ++i;
                continue;
            }
            soBrancos = false;
        }
        if (soBrancos)
            Aviso(a->linha,
                  "a alternativa " + letra + " não tem texto visível (\"" + Citar(texto) +
                      "\"): o Moodle a mostra como uma opção vazia; escreva o texto dela ou retire-a");
        // Catches values that merely start with a number, such as "50%". Those with no number at
        // all have already stopped the reading in LerRespostas.
        if (const std::string* f = a->Atributo("fraction");
            f && !f->empty() && !php::EhNumerico(*f) &&
            php::LerNumero(*f).forma != php::Numero::Forma::NaoNumerico)
            Aviso(a->linha, "a alternativa " + letra + " tem fraction=\"" + Citar(*f) +
                                "\", que não é um número simples: o Moodle lê só o número do começo; escreva "
                                "só o número");
    }
}

Leitura Leitor::Ler() {
    if (const std::string* t = el_.Atributo("type"))
        q_.tipo = *t;
    // Another type keeps just its name, without findings, and lida is not set.
    if (q_.tipo != "multichoice") {
        LerNome(false);
        return leitura_;
    }
    q_.lida = true;
    try {
        LerNome(true);
        if (q_.temNome && q_.nome != q_.nomeEscrito)
            Aviso(q_.linha, "o nome \"" + Citar(q_.nomeEscrito) + "\" tem marcas HTML: o Moodle guarda \"" +
                                Citar(q_.nome) + "\"");
        LerCampo(q_.enunciado, el_.Primeiro("questiontext"), "questiontext", "html");
        // The question text is read first because its format is the default of every field after
        // it: with format="markdown" there, an answer without a format is markdown too.
        const std::string formato = q_.enunciado.formato;
        LerCampo(q_.feedbackGeral, el_.Primeiro("generalfeedback"), "generalfeedback", formato);
        LerPenalidade();
        q_.unica = LerSimNao("single", "true");
        q_.embaralhar = LerSimNao("shuffleanswers", "false");
        // Child elements do not stop the reading here; the marker "ERR" takes the place of a
        // value.
        if (const Elemento* n = el_.Primeiro("answernumbering"))
            q_.numeracao = n->conteudo == Elemento::Conteudo::Filhos ? "ERR" : n->texto;
        // An empty value and "0" both count as not given, as in PHP's notion of false.
        if (q_.numeracao.empty() || q_.numeracao == "0")
            q_.numeracao = "abc";
        LerRespostas(formato);
        constexpr std::string_view kCombinados[] = {"correctfeedback", "partiallycorrectfeedback",
                                                    "incorrectfeedback"};
        for (std::size_t i = 0; i < 3; ++i)
            LerCampo(feedbacks_[i], el_.Primeiro(kCombinados[i]), std::string(kCombinados[i]), formato);
        // These checks run only if nothing above was fatal; after a fatal error the question has
        // just the findings made up to that point.
        ConferirAlternativas();
        ConferirArquivos();
        if (q_.enunciado.ehTexto && q_.enunciado.texto.empty())
            Aviso(q_.enunciado.linha ? q_.enunciado.linha : q_.linha,
                  "o enunciado está vazio: o aluno verá só as alternativas; escreva o texto da questão");
    } catch (const Interrompe& i) {
        // The question stays as far as it was filled, and the errors counted before the stop are
        // still returned.
        leitura_.fatal = i.mensagem;
    }
    return leitura_;
}

}  // namespace

// Fills q and returns the error count and the fatal message, if there was one. No Interrompe
// leaves this call, so the caller learns of a fatal error from the result alone.
Leitura LerQuestao(const Elemento& el, QuestaoLida& q) {
    Leitor leitor(el, q);
    return leitor.Ler();
}

}  // namespace quizarno::quiz
