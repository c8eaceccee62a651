/*
 * Works out how a flat run of infix operators nests, in one pass over the links with a stack of
 * operators still open. Only indices are recorded, and the caller builds the tree from them. At
 * the first clash between equal precedences the pass is given up and the whole chain is sorted to
 * collect the errors.
 */
#include "Language/Orvanta/Sugar/Operators/Chain.h"

#include <algorithm>
#include <tuple>

#include "Language/Orvanta/Errors.h"

namespace orvanta {
namespace {

// The links must be sorted, so that the uses of one operator are adjacent.
List<Link> distinctOperators(List<Link> links) {
  std::vector<Link> distinct;
  std::ranges::unique_copy(links, std::back_inserter(distinct), {}, &Link::name);
  return distinct;
}

ErrorMessage blame(List<Link> links, ErrorMessageBody body) {
  return addHint(PositionedError{links.map(&Link::span)}, errorMessage(body));
}

// Once a chain has failed, each precedence is judged over all of it, also where looser operators lie between.
Failure associationErrors(std::vector<Link> links) {
  // Highest precedence first; within one, equal associativities and then equal names lie together.
  // So the first and last link of a level are enough to tell whether its associativities differ.
  std::ranges::stable_sort(links, [](const Link& a, const Link& b) {
    return std::tie(b.fixity.precedence, a.fixity.associativity, a.name) <
           std::tie(a.fixity.precedence, b.fixity.associativity, b.name);
  });

  std::vector<ErrorMessage> mixed;
  std::vector<ErrorMessage> repeated;
  for (List<Link> rest = links; !rest.empty();) {
    auto isLooser = [&](const Link& link) { return link.fixity.precedence != rest.front().fixity.precedence; };
    List<Link> level = rest.take(static_cast<size_t>(std::ranges::find_if(rest, isLooser) - rest.begin()));
    rest = rest.drop(level.size());

    if (level.front().fixity.associativity != level.back().fixity.associativity) {
      auto describe = [](const Link& link) { return std::pair(link.name, link.fixity.associativity); };
      mixed.push_back(blame(level, MixedAssociativityError{distinctOperators(level).map(describe)}));
    }
    List<Link> loners =
        level.filter([](const Link& link) { return link.fixity.associativity == Associativity::Infix; });
    if (loners.size() > 1)
      repeated.push_back(blame(loners, NonAssociativeError{distinctOperators(loners).map(&Link::name)}));
  }
  return Failure(concat(MultipleErrors(mixed), MultipleErrors(repeated)));
}

}  // namespace

Result<size_t> bracketChain(std::vector<Link>& links) {
  std::vector<size_t> open;  // the operators whose right side may yet grow, the outermost first
  for (size_t next = 0; next < links.size(); ++next) {
    auto [associativity, precedence] = links[next].fixity;
    // With `*` at 7 and `+` at 6, both infixl, `a * b + c` closes link 0, which becomes the left
    // side of link 1, the outermost. In `a + b * c` link 0 stays open and gets link 1 as its right
    // side.
    for (; !open.empty(); open.pop_back()) {
      const Fixity& earlier = links[open.back()].fixity;
      if (earlier.precedence < precedence) break;
      if (earlier.precedence == precedence) {
        if (earlier.associativity != associativity || associativity == Associativity::Infix)
          return associationErrors(links);
        if (associativity == Associativity::Infixr) break;
      }
      // If several operators are closed in turn, the last write wins, and that is the outermost of
      // them.
      links[next].left = open.back();
    }
    // An earlier right side may be replaced here; it has just become the left side of `next`.
    if (!open.empty()) links[open.back()].right = next;
    open.push_back(next);
  }
  return open.front();
}

}  // namespace orvanta
