/*
 * Maps a libxml2 error code to a Portuguese sentence that names the cause and the remedy. Codes
 * that come from the same slip by the author share one sentence, and the rest quote libxml2's
 * message.
 */
#include "quiz/erro_xml.h"

#include <libxml/xmlerror.h>

namespace quizarno::quiz {

std::string CausaDoErroXml(const ArvoreXml& a) {
    std::string causa;
    switch (a.erro) {
        // The only case that uses nomeErro and linhaAberto, which LerArvore fills for this code
        // alone.
        case XML_ERR_TAG_NAME_MISMATCH:
            causa = "o elemento <" + a.nomeErro + "> aberto na linha " + std::to_string(a.linhaAberto) +
                    " não é fechado antes desta marca de fechamento; feche-o com </" + a.nomeErro + ">";
            break;
        // The codes tell apart what follows the "&": "&nbsp;" is undeclared unless the file
        // declares it, "P&B " lacks the semicolon and "a & b" has no name at all.
        case XML_ERR_UNDECLARED_ENTITY:
        case XML_ERR_ENTITYREF_SEMICOL_MISSING:
        case XML_ERR_ENTITYREF_NO_NAME:
            causa = "um \"&\" solto no texto; escreva &amp; ou ponha o texto dentro de <![CDATA[ … ]]>";
            break;
        // In "a < b" the parser takes "<" for the start of a tag and misses the name; the second
        // code is the same sign inside an attribute value.
        case XML_ERR_NAME_REQUIRED:
        case XML_ERR_LT_IN_ATTRIBUTE:
            causa = "um \"<\" solto no texto; escreva &lt; ou ponha o texto dentro de <![CDATA[ … ]]>";
            break;
        case XML_ERR_INVALID_CHAR:
        case XML_ERR_INVALID_CHARREF:
        case XML_ERR_INVALID_DEC_CHARREF:
        case XML_ERR_INVALID_HEX_CHARREF:
            causa = "um caractere que o XML proíbe (um caractere de controle); apague-o";
            break;
        case XML_ERR_DOCUMENT_END:
            causa = "há conteúdo depois do fim do elemento principal (</quiz>); apague-o";
            break;
        case XML_ERR_DOCUMENT_EMPTY:
        case XML_ERR_DOCUMENT_START:
            causa = "o arquivo não começa por uma marca XML; um quiz começa por <quiz>";
            break;
        case XML_ERR_MISPLACED_CDATA_END:
            causa = "\"]]>\" fora de uma seção CDATA; escreva ]]&gt;";
            break;
        case XML_ERR_GT_REQUIRED:
        case XML_ERR_ATTRIBUTE_WITHOUT_VALUE:
        case XML_ERR_ATTRIBUTE_NOT_STARTED:
        case XML_ERR_ATTRIBUTE_REDEFINED:
        case XML_ERR_SPACE_REQUIRED:
            causa = "uma marca malformada (atributo sem aspas, repetido ou marca sem \">\"); corrija a marca";
            break;
        case XML_ERR_UNSUPPORTED_ENCODING:
        case XML_ERR_UNKNOWN_ENCODING:
        case XML_ERR_INVALID_ENCODING:
            causa =
                "a declaração de codificação do XML não serve; declare encoding=\"UTF-8\" ou tire a "
                "declaração";
            break;
        // A code without its own case still gives a usable sentence, so a new case is needed only
        // where better advice can be given.
        default:
            causa = "erro de sintaxe do XML (" + a.mensagemErro + "); corrija o XML nesse ponto";
            break;
    }
    return causa;
}

}  // namespace quizarno::quiz
