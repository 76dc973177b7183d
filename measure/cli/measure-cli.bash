# SPDX-License-Identifier: GPL-3.0-or-later
# Bash completion for measure-cli: its options, measure names (Russian and
# international; TO only among those of FROM's quantity), quantity names and
# prefixes as their options' values. Measure names hold blanks, commas and
# brackets; they are completed quoted, as the word being completed is:
# "час, мин<Tab> stays in double quotes, час,\ мин<Tab> gets backslashes.

# The word without its quoting, for comparing with names: sets
# _measure_cli_style to ', " or \ and _measure_cli_text to the bare text.
_measure_cli_unquote() {
  local word=$1
  case $word in
    \'*) _measure_cli_style="'" _measure_cli_text=${word#\'} ;;
    \"*) _measure_cli_style='"' _measure_cli_text=${word#\"} ;;
    *)
      _measure_cli_style='\'
      _measure_cli_text=
      local i c
      for ((i = 0; i < ${#word}; i++)); do
        c=${word:i:1}
        if [[ $c == \\ ]]; then
          ((i++))
          c=${word:i:1}
        fi
        _measure_cli_text+=$c
      done
      ;;
  esac
}

# A whole word as the command will get it, printed: its quotes or backslashes
# taken away (no expansion).
_measure_cli_bare() {
  local word=$1
  case $word in
    \'*\') printf '%s' "${word:1:${#word}-2}" ;;
    \"*\")
      word=${word:1:${#word}-2}
      local i c out=
      for ((i = 0; i < ${#word}; i++)); do
        c=${word:i:1}
        if [[ $c == \\ && ${word:i+1:1} == [\"\\\$\`] ]]; then
          ((i++))
          c=${word:i:1}
        fi
        out+=$c
      done
      printf '%s' "$out"
      ;;
    *)
      local i c out=
      for ((i = 0; i < ${#word}; i++)); do
        c=${word:i:1}
        if [[ $c == \\ ]]; then
          ((i++))
          c=${word:i:1}
        fi
        out+=$c
      done
      printf '%s' "$out"
      ;;
  esac
}

# A candidate as it goes on the command line in the current quoting style.
_measure_cli_quote() {
  local text=$1
  case $_measure_cli_style in
    "'") printf '%s' "${text//\'/\'\\\'\'}" ;; # readline closes the quote
    '"') text=${text//\\/\\\\} text=${text//\"/\\\"} text=${text//\$/\\\$} text=${text//\`/\\\`}
      printf '%s' "$text" ;;
    *)
      local i c out= special=$' \t\'"\\$`!*?[](){}<>|&;#~'
      for ((i = 0; i < ${#text}; i++)); do
        c=${text:i:1}
        [[ $special == *"$c"* ]] && out+=\\
        out+=$c
      done
      printf '%s' "$out"
      ;;
  esac
}

# Fills COMPREPLY (so never at the end of a pipe) with the lines of standard input that start with the bare
# text of the current word, quoted as that word is.
_measure_cli_offer() {
  local line
  COMPREPLY=()
  while IFS= read -r line; do
    [[ -n $line && $line == "$_measure_cli_text"* ]] && COMPREPLY+=("$(_measure_cli_quote "$line")")
  done
}

# The program being completed, as the command line names it.
_measure_cli_program() {
  local program=${COMP_WORDS[0]:-measure-cli}
  [[ $program == */* || $program == measure-cli ]] || program=measure-cli
  printf '%s' "$program"
}

# Names of columns of measure-cli --list, blanks normalized, each once; with a
# quantity, only the rows of that quantity (all rows when it names none, as a
# --quantity typed in another case does).
_measure_cli_column() {
  local quantity=$2
  "$(_measure_cli_program)" --list 2>/dev/null | LC_ALL=C awk -F '\t' -v columns="$1" -v quantity="$quantity" '
    NR > 1 {
      n = split(columns, c, " ")
      for (i = 1; i <= n; i++) {
        name = $(c[i]); gsub(/[ \t]+/, " ", name); sub(/^ /, "", name); sub(/ $/, "", name)
        if (name == "") continue
        if (!(name in seen)) { seen[name] = 1; all[++count] = name }
        if ($1 == quantity && !(name in mine)) { mine[name] = 1; own[++owned] = name }
      }
    }
    END {
      if (owned > 0) { for (i = 1; i <= owned; i++) print own[i] }
      else { for (i = 1; i <= count; i++) print all[i] }
    }'
}

# The quantity of a measure name as measure-cli reads it (nothing when it
# does not know the name or finds it in several quantities).
_measure_cli_quantity_of() {
  "$(_measure_cli_program)" --all --json 1 "$1" 2>/dev/null |
    LC_ALL=C sed -n '1s/.*"quantity":"\([^"]*\)".*/\1/p'
}

_measure_cli() {
  local cword=$COMP_CWORD
  local cur=${COMP_WORDS[cword]}
  local prev=${COMP_WORDS[cword - 1]}
  # --opt=value: bash splits it into --opt, = and value.
  if [[ $cur == = ]]; then
    prev=${COMP_WORDS[cword - 1]} cur=
  elif [[ $prev == = ]] && ((cword >= 2)); then
    prev=${COMP_WORDS[cword - 2]}
  fi
  _measure_cli_unquote "$cur"

  case $prev in
    --digits)
      _measure_cli_offer < <(printf '%s\n' 1 2 3 4 5 6 7 8 9 10)
      return ;;
    --from-prefix | --to-prefix)
      _measure_cli_offer < <(printf '%s\n' Экса Пета Тера Гига Мега кило гекто дека деци санти милли микро нано \
        пико фемто атто Э П Т Г М к г да д с м мк н п ф а \
        exa peta tera giga mega kilo hecto deca deci centi milli micro nano pico femto atto \
        E P T G M k h da d c m µ u n p f a)
      return ;;
    --quantity)
      _measure_cli_offer < <(_measure_cli_column 1)
      return ;;
    --null-levels) COMPREPLY=(); return ;;
    --batch)
      local IFS=$'\n'
      COMPREPLY=($(compgen -f -- "$cur"))
      return ;;
  esac

  if [[ $cur == -* && $cur != -[0-9.,]* ]]; then
    _measure_cli_offer < <(printf '%s\n' --digits --auto-prefix --no-auto-prefix --from-prefix --to-prefix \
      --null-levels --quantity --all --batch --json --list --systems --help --version)
    return
  fi

  # Which positional argument is being completed: VALUE first, then names.
  local i word positional=0 skip=0 from= quantity= after=
  for ((i = 1; i < cword; i++)); do
    word=${COMP_WORDS[i]}
    if ((skip > 0)); then
      ((skip--))
      # the value of --quantity: the word after it, or after its "="
      [[ $after == --quantity && $word != = ]] && quantity=$(_measure_cli_bare "$word")
      continue
    fi
    case $word in
      --digits | --from-prefix | --to-prefix | --quantity | --null-levels)
        # its values, or "=" and the one word after it
        after=$word
        if [[ ${COMP_WORDS[i + 1]} == = ]]; then
          skip=2
        elif [[ $word == --null-levels ]]; then
          skip=2
        else
          skip=1
        fi
        ;;
      -[0-9.,]*) ((positional++)) ;;
      -*) ;;
      *)
        ((positional++))
        ((positional == 2)) && from=$word
        ;;
    esac
  done
  if ((positional == 0)); then
    COMPREPLY=()
    return
  fi
  # Only the measures of the quantity given, or for TO of FROM's quantity when
  # measure-cli can tell it.
  if ((positional == 2)) && [[ -z $quantity ]]; then
    quantity=$(_measure_cli_quantity_of "$(_measure_cli_bare "$from")")
  fi
  _measure_cli_offer < <(_measure_cli_column "3 5" "$quantity")
}

complete -F _measure_cli measure-cli
