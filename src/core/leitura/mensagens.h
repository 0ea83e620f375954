/*
 * Holds the wording of refusals and findings as UTF-8 templates, to be filled by one function that
 * puts values in place of the placeholders in order. The refusal causes are fragments without a
 * final full stop, while the notices about pictures, formulas and text end with one. The types do
 * not tie a template to its number of values, so a change to its placeholders must be matched
 * wherever it is filled.
 */
#pragma once
// Why a document is refused, and what its readers tell about what they met (pictures, symbols, stray
// bytes): the texts the user reads (UTF-8 here; the readers give them as Windows-1252). A name in a message
// stands where "%s" is.
#include <initializer_list>
#include <string>
#include <string_view>

#include "cp1252/texto.h"

namespace quizarno::leitura {

using cp1252::Texto;

// Opens with the verb and leaves out its subject, so it reads properly only after text that names
// the file.
inline constexpr std::string_view kCausaOle =
    "é um documento .doc antigo ou protegido por senha, que o Quizarno não lê; "
    "salve o banco como .docx, .odt, .rtf ou .txt, sem senha";
inline constexpr std::string_view kCausaSenha =
    "o documento está protegido por senha; salve o banco sem senha como .docx, .odt, .rtf ou .txt";
inline constexpr std::string_view kCausaZipDanificado =
    "o documento está danificado (o arquivo compactado não pode ser aberto); "
    "abra-o no editor de textos e salve-o de novo";
// The quotation marks belong to the template, so the part's name is passed bare.
inline constexpr std::string_view kCausaParteDanificada =
    "o documento está danificado (a parte \"%s\" não pode ser lida); "
    "abra-o no editor de textos e salve-o de novo";
// For a part whose content is not valid XML, as against one that cannot be read at all; both take
// the part's name.
inline constexpr std::string_view kCausaXmlInvalido =
    "o documento está danificado (a parte \"%s\" não é XML válido); "
    "abra-o no editor de textos e salve-o de novo";
// Names no part and so takes no value.
inline constexpr std::string_view kCausaXmlPlano =
    "o documento está danificado (não é XML válido); abra-o no editor de textos e salve-o de novo";
inline constexpr std::string_view kCausaSemDocumento =
    "o arquivo compactado não contém um documento de texto; salve o banco como .docx, .odt, .rtf ou .txt";
// The limit arrives as text, so the wording follows whatever number the caller gives.
inline constexpr std::string_view kCausaEntradas =
    "o arquivo compactado tem mais de %s partes, muito além de um banco de questões";
// The part's name comes first, then the limit as a bare number, since the unit is already here:
// "a.xml" and "64" read as a part "a.xml" that passes 64 MB.
inline constexpr std::string_view kCausaParteGrande =
    "a parte \"%s\" do documento passa de %s MB descompactada, muito além de um banco de questões";
// The part's name first, then the ratio; swapped values would still compile and give a false
// message.
inline constexpr std::string_view kCausaExpansao =
    "a parte \"%s\" do documento se expande a mais de %s vezes o seu tamanho compactado, como nenhum "
    "documento de texto, e não pode ser lida";
inline constexpr std::string_view kCausaTextoGrande =
    "o texto do documento passa de %s MB, muito além de um banco de questões";
inline constexpr std::string_view kCausaTotal =
    "o documento passa de %s MB descompactado, muito além de um banco de questões";

inline constexpr std::string_view kImagemVinculada =
    "A imagem \"%s\" está vinculada a um arquivo fora do documento e não vai para o questionário; "
    "insira-a no próprio documento.";
// The picture's name first, then the name of its format.
inline constexpr std::string_view kImagemFormato =
    "A imagem \"%s\" está no formato %s, que o Moodle não mostra, e não vai para o questionário; "
    "salve-a como PNG ou JPEG e insira-a de novo.";
inline constexpr std::string_view kImagemDesconhecida =
    "A imagem \"%s\" está num formato que o Quizarno não reconhece e não vai para o questionário; "
    "salve-a como PNG ou JPEG e insira-a de novo.";
inline constexpr std::string_view kImagemAusente =
    "A imagem \"%s\" não foi encontrada e não vai para o questionário; insira-a de novo.";
inline constexpr std::string_view kImagemForaDaPasta =
    "A imagem \"%s\" não está na pasta do banco e não vai para o questionário; "
    "copie-a para a pasta do banco.";
inline constexpr std::string_view kImagemGrande =
    "A imagem \"%s\" é grande demais para um questionário e não vai para ele; reduza-a e insira-a de novo.";
// The second value is the limit on all pictures together, not the size of this one.
inline constexpr std::string_view kImagensDemais =
    "A imagem \"%s\" passaria o total de %s MB das imagens de um questionário e não vai para ele; "
    "reduza as imagens do banco.";
inline constexpr std::string_view kImagemSvgIlegivel =
    "A imagem \"%s\" é um SVG que não pode ser lido e não vai para o questionário; salve-a como PNG e "
    "insira-a de novo.";
// Here the picture does go into the quiz, without the parts named, so the user is asked to check
// it rather than insert it again.
inline constexpr std::string_view kImagemSvgLimpa =
    "A imagem \"%s\" tinha scripts ou referências a outros arquivos, que o Moodle serviria como estão, "
    "e foi incluída sem eles; confira-a.";
inline constexpr std::string_view kImagemDeixada =
    "A imagem \"%s\" foi deixada de fora: o questionário é gravado sem imagens.";
inline constexpr std::string_view kImagemSemQuestao =
    "A imagem \"%s\" não ficou em nenhuma questão e não vai para o questionário; "
    "coloque-a no texto, numa alternativa ou no comentário de uma questão.";
// Takes the name, then the equation editor; the formula still reaches the quiz, as a picture.
inline constexpr std::string_view kFormulaComoImagem =
    "A fórmula \"%s\" é um objeto de um editor de equações (%s): vai para o questionário como a imagem "
    "dela, não como fórmula; para o Moodle compor a fórmula, refaça-a no editor de equações do Word ou do "
    "LibreOffice.";
// The first value is the formula's TeX, the second the unconverted elements joined by commas.
inline constexpr std::string_view kFormulaEmParte =
    "A fórmula \"%s\" tem partes que o Quizarno não converte (%s): ficou só o texto delas; "
    "confira a fórmula no questionário.";
inline constexpr std::string_view kTextoOculto =
    "texto oculto no documento deixado de fora; se ele faz parte da questão, deixe-o visível no editor de "
    "textos e salve o banco de novo.";
inline constexpr std::string_view kCaractereNaoUtf8 =
    "A linha tem um caractere que não está em UTF-8 como o resto do arquivo e foi lido como \"%s\"; "
    "confira-o.";
// The font's name first, then the symbol's code.
inline constexpr std::string_view kSimboloSemCaractere =
    "Um símbolo da fonte %s (código %s) não tem caractere correspondente e ficou de fora do texto.";

// The message with each "%s" replaced, in order, by the next of `partes` (UTF-8), as Windows-1252.
Texto Mensagem(std::string_view modelo, std::initializer_list<std::string_view> partes = {});

}  // namespace quizarno::leitura
