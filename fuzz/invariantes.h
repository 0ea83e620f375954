#pragma once
// Checks shared by the fuzz targets: a failed check aborts, which libFuzzer reports as a finding.
#include <libxml/parser.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace quizarno::fuzz {

[[noreturn]] inline void Falha(const char* o_que) {
    std::fprintf(stderr, "invariant broken: %s\n", o_que);
    std::abort();
}

inline void Exige(bool condicao, const char* o_que) {
    if (!condicao)
        Falha(o_que);
}

// Parses UTF-8 XML; returns the number of `question` elements under the root, or -1 when not well-formed.
inline int ContaQuestoes(std::string_view utf8) {
    xmlDocPtr doc = xmlReadMemory(utf8.data(), static_cast<int>(utf8.size()), nullptr, "UTF-8",
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE);
    if (!doc)
        return -1;
    int n = 0;
    for (xmlNodePtr c = xmlDocGetRootElement(doc)->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, BAD_CAST "question"))
            ++n;
    xmlFreeDoc(doc);
    return n;
}

}  // namespace quizarno::fuzz
