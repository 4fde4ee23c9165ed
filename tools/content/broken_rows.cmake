# Copies the content tables, breaks one row at a time and expects the content check to fail
# with the matching complaint. Each case: file, text to replace, replacement, expected words.
set(CASES
    "units.txt|2|II./NJG 1|2|1|44|23||2|II./NJG 1|1|1|44|23||unit 2: must be German"
    "aircraft.txt|4|Lancaster III|1004|3|60|40||4|Lancaster III|1004|3|40|40||Max_Range"
    "locations.txt|84|Heligoland Radar|4||84|Heligoland Radar|2||location 84"
    "units.txt|13|II./NJG 4||13|II./NJG 4 of the Luftwaffe||longer than 20"
    "locations.txt|3|Berlin||3|Ber\"lin||double quote"
    "units.txt|31|9 Squadron|1|1|44|4||31|9 Squadron|1|1|44|66||not defined"
)
foreach(case IN LISTS CASES)
    string(REPLACE "||" ";" parts "${case}")
    list(GET parts 0 head)
    list(GET parts 1 replacement)
    list(GET parts 2 expected)
    string(FIND "${head}" "|" bar)
    string(SUBSTRING "${head}" 0 ${bar} file)
    math(EXPR start "${bar} + 1")
    string(SUBSTRING "${head}" ${start} -1 original)
    file(REMOVE_RECURSE ${WORK})
    file(COPY ${CONTENT}/ DESTINATION ${WORK})
    file(READ ${WORK}/${file} text)
    string(FIND "${text}" "\n${original}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "case '${expected}': row '${original}' not found in ${file}")
    endif()
    string(REPLACE "\n${original}" "\n${replacement}" text "${text}")
    file(WRITE ${WORK}/${file} "${text}")
    execute_process(COMMAND ${CHECKER} ${WORK} RESULT_VARIABLE result ERROR_VARIABLE report)
    if(result EQUAL 0)
        message(FATAL_ERROR "case '${expected}': the broken ${file} passed the check")
    endif()
    string(FIND "${report}" "${expected}" named)
    if(named EQUAL -1)
        message(FATAL_ERROR "case '${expected}': the check failed without naming it:\n${report}")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
